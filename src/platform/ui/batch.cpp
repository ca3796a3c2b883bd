#include "platform/ui/batch.h"

#include <GLES3/gl3.h>

#include "platform/device/device.h"
#include "platform/render/display.h"

namespace ironlane::ui {
namespace {

constexpr int blurHalvings = 4;

constexpr const char* vertexShader = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
layout(location = 2) in float grey;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;
flat out float greyness;
void main() {
    uv = positionAndUv.zw;
    tint = color;
    greyness = grey;
    gl_Position = vec4((positionAndUv.xy / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
flat in float greyness;
out vec4 result;
void main() {
    vec4 color = texture(picture, uv) * tint;
    result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.27, 0.53, 0.1))), greyness), color.a);
})";

GLuint boundFramebuffer() {
    GLint name = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &name);
    return static_cast<GLuint>(name);
}

}  // namespace

Batch::Batch() : program(vertexShader, fragmentShader) {}

void Batch::add(const std::shared_ptr<Texture>& texture, const Polygon& polygon) {
    if (texture != current) {
        flush();
        current = texture;
    }
    for (std::size_t corner = 2; corner < polygon.size(); ++corner)
        triangles.insert(triangles.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
}

void Batch::bindVertexArray() {
    const bool isNew = !vertexArray;
    glBindVertexArray(isNew ? vertexArray.create(GpuHandle::Kind::VertexArray) : vertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, isNew ? buffer.create(GpuHandle::Kind::Buffer) : buffer.name());
    if (!isNew) return;
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int floats : {4, 4, 1}) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
        offset += floats * sizeof(float);
    }
}

void Batch::flush() {
    if (triangles.empty()) return;
    program.use();
    program.set("screenSize", Vector2(device().screenWidth, device().screenHeight));
    program.set("picture", 0);
    current->bind();
    bindVertexArray();
    const int count = static_cast<int>(triangles.size());
    glBufferData(GL_ARRAY_BUFFER, count * sizeof(Vertex), triangles.data(), GL_STREAM_DRAW);
    const Device& screen = device();
    if (hiddenRows != glm::ivec2()) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(screen.screenLeft, screen.screenBottom + hiddenRows.y, screen.screenWidth,
                  std::max(screen.screenHeight - hiddenRows.x - hiddenRows.y, 0));
    }
    glDrawArrays(GL_TRIANGLES, 0, count);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    Display::countDraw(count / 3);
    triangles.clear();
}

std::shared_ptr<Texture> Batch::shrunkenScreen() {
    flush();
    int width = device().screenWidth, height = device().screenHeight;
    if (halvings.empty() || halvings[0]->width() != width || halvings[0]->height() != height) {
        halvings.clear();
        for (int level = 0; level <= blurHalvings; ++level)
            halvings.push_back(
                std::make_shared<RenderTexture>(std::max(1, width >> level), std::max(1, height >> level), false));
    }
    GLuint source = boundFramebuffer();
    // On the window the screen may have margins.
    glm::ivec2 from = source == 0 ? glm::ivec2(device().screenLeft, device().screenBottom) : glm::ivec2();
    for (const auto& target : halvings) {
        target->beginDrawing();
        const GLuint written = boundFramebuffer();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBlitFramebuffer(from.x, from.y, from.x + width, from.y + height, 0, 0, target->width(), target->height(),
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        target->endDrawing();
        source = written;
        from = {};
        width = target->width();
        height = target->height();
    }
    Display::bindScreen();
    return halvings.back();
}

}  // namespace ironlane::ui
