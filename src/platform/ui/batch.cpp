/*
 * Gathers textured triangles and draws them in runs that share a texture. Outside a frame a flush
 * draws at once; between `beginFrame` and `endFrame` it only records a run, so that the whole
 * frame is known before it is drawn. On a software driver, `endFrame` uses this to compare the top
 * and bottom rows with those of the previous frame, and copies them from a kept texture instead of
 * drawing them when they stand still. Row pairs hold the top count in x and the bottom count in y.
 */
#include "platform/ui/batch.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/device/device.h"
#include "platform/render/display.h"

namespace ironlane::ui {
namespace {

constexpr int blurHalvings = 4;

// Positions are in pixels from the top left, and the factor of -1 turns y upwards for OpenGL: on a
// screen 800 wide, x = 400 lands at 0, and y = 0 at the top edge, 1.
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

// The weights add up to 0.9, so opaque white turns into a grey of 0.9 at full greyness. Alpha
// stays as it is.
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

Batch::Batch() : program(vertexShader, fragmentShader) {
    // The driver sets up copying between the screen and a texture when it first does it, which takes a frame's time.
    // Better now, at start-up, than in the first frames that copy still rows: a row there and back changes nothing.
    if (!Display::isOpen() || !Display::isSoftwareDriver()) return;
    // Saving has to come before restoring, as the kept texture holds nothing of the screen until
    // then.
    copyRows(false, {0, 1});
    copyRows(true, {0, 1});
}

// The polygon is cut into a fan around its first corner, which suits convex shapes: four corners
// give the triangles 0 1 2 and 0 2 3. Fewer than three corners add nothing.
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
    // The vertex array remembers the attributes but not this binding, which `draw` needs for its
    // upload, so it is made each time. The attributes are set up once, at byte offsets 0, 16 and
    // 32, and have to match both `Vertex` and the shader's locations.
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
    if (framing) {
        // The run starts at the present end of `frameVertices`, so it is recorded before the
        // vertices are appended.
        runs.push_back({current, frameVertices.size(), triangles.size(), hiddenRows});
        frameVertices.insert(frameVertices.end(), triangles.begin(), triangles.end());
    } else {
        draw(*current, triangles, hiddenRows);
    }
    triangles.clear();
}

void Batch::draw(const Texture& texture, std::span<const Vertex> vertices, glm::ivec2 hidden) {
    program.use();
    program.set("screenSize", Vector2(device().screenWidth, device().screenHeight));
    program.set("picture", 0);
    texture.bind();
    bindVertexArray();
    const int count = static_cast<int>(vertices.size());
    glBufferData(GL_ARRAY_BUFFER, count * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    const Device& screen = device();
    // Scissor rows count from the bottom. With 600 rows and (50, 80) hidden, the box starts 80
    // rows up and is 470 high. A negative height would be an OpenGL error, hence the lower bound
    // of 0.
    if (hidden != glm::ivec2()) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(screen.screenLeft, screen.screenBottom + hidden.y, screen.screenWidth,
                  std::max(screen.screenHeight - hidden.x - hidden.y, 0));
    }
    glDrawArrays(GL_TRIANGLES, 0, count);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    Display::countDraw(count / 3);
}

void Batch::beginFrame() {
    // What was queued before the frame is drawn at once, because `framing` is still off here.
    flush();
    framing = true;
}

// Puts the frame so far on the screen without ending it. Those runs are then gone, so `endFrame`
// can no longer compare them.
void Batch::drawKept() {
    flush();
    for (const Run& run : runs)
        draw(*run.texture, std::span(frameVertices).subspan(run.first, run.count), run.hiddenRows);
    runs.clear();
    frameVertices.clear();
}

void Batch::endFrame(glm::ivec2 stillRows, std::uint64_t atlasWipes) {
    flush();
    framing = false;
    const glm::ivec2 rows = Display::isSoftwareDriver() ? max(stillRows, glm::ivec2()) : glm::ivec2();
    std::vector<unsigned char> made = describeRows(rows, atlasWipes);
    // It takes three equal frames to get to copying. The first is drawn and described; the second
    // matches, is drawn in full and has its rows saved; the third matches with rows kept, so it
    // draws only the middle and copies the rest back. A change drops `rowsKept` and starts this
    // over.
    const bool unchanged = !made.empty() && made == lastRows;
    const bool copied = unchanged && rowsKept;
    for (const Run& run : runs) {
        draw(*run.texture, std::span(frameVertices).subspan(run.first, run.count),
             copied ? max(run.hiddenRows, rows) : run.hiddenRows);
    }
    // Rows that change every frame are never copied; those that have stood still for a frame are.
    if (copied || unchanged) copyRows(copied, rows);
    rowsKept = unchanged;
    lastCopied = copied ? rows : glm::ivec2();
    lastRows = std::move(made);
    runs.clear();
    frameVertices.clear();
    changing.clear();
    aside = false;
}

// The result is compared byte for byte with that of the last frame. Empty means that the rows
// can't be compared, which `endFrame` treats as changed.
std::vector<unsigned char> Batch::describeRows(glm::ivec2 rows, std::uint64_t atlasWipes) const {
    std::vector<unsigned char> made;
    if (aside || rows == glm::ivec2()) return made;
    const auto append = [&made](const auto& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        made.insert(made.end(), bytes, bytes + sizeof(value));
    };
    const float height = static_cast<float>(device().screenHeight);
    append(rows);
    append(glm::ivec2(device().screenWidth, device().screenHeight));
    // After a wipe the same texture coordinates may show another sprite, so equal vertices alone
    // prove nothing.
    append(atlasWipes);
    for (const Run& run : runs) {
        const auto vertices = std::span(frameVertices).subspan(run.first, run.count);
        for (std::size_t corner = 0; corner + 2 < vertices.size(); corner += 3) {
            const auto triangle = vertices.subspan(corner, 3);
            const float ys[] = {triangle[0].position.y, triangle[1].position.y, triangle[2].position.y};
            const auto [low, high] = std::ranges::minmax(ys);
            // With 600 rows and (50, 80) still, a triangle from y = 50 to y = 520 stays in the
            // middle and is left out, so movement there doesn't disturb the comparison.
            if (low >= static_cast<float>(rows.x) && high <= height - static_cast<float>(rows.y)) continue;
            if (std::ranges::find(changing, run.texture.get()) != changing.end()) return {};
            append(run.texture.get());
            for (const Vertex& vertex : triangle) append(vertex);
        }
    }
    return made;
}

void Batch::copyRows(bool toScreen, glm::ivec2 rows) {
    // The screen's framebuffer has to be asked for before `beginDrawing` binds another.
    const GLuint screen = boundFramebuffer();
    const int width = device().screenWidth, height = device().screenHeight;
    // New storage holds no saved rows, but the screen size is part of the description, so a
    // resized frame counts as changed and isn't restored from it.
    if (!keptRows || keptRows->width() != width || keptRows->height() != height)
        keptRows = std::make_shared<RenderTexture>(width, height, false);
    keptRows->beginDrawing();
    const GLuint kept = boundFramebuffer();
    // On the window the screen may have margins.
    const glm::ivec2 origin = screen == 0 ? glm::ivec2(device().screenLeft, device().screenBottom) : glm::ivec2();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, toScreen ? kept : screen);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toScreen ? screen : kept);
    const glm::ivec2 from = toScreen ? glm::ivec2() : origin, to = toScreen ? origin : glm::ivec2();
    // Rows count from the bottom here: 600 rows with (50, 80) give the spans 0 to 80 and 550 to
    // 600.
    for (const auto& [bottom, top] : {std::pair(0, rows.y), std::pair(height - rows.x, height)}) {
        if (top <= bottom) continue;
        glBlitFramebuffer(from.x, from.y + bottom, from.x + width, from.y + top, to.x, to.y + bottom, to.x + width,
                          to.y + top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    Display::bindScreen();
}

// Recorded runs are drawn first, or they would be missing from the picture. Each level is then
// filled from the one before: 1280 by 720 ends at 80 by 45 after four halvings. The targets are
// reused, so the next call overwrites the returned texture.
std::shared_ptr<Texture> Batch::shrunkenScreen() {
    drawKept();
    drawnAside();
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
        // The next pass reads what this one wrote, from its corner, since only the window has
        // margins.
        source = written;
        from = {};
        width = target->width();
        height = target->height();
    }
    Display::bindScreen();
    return halvings.back();
}

}  // namespace ironlane::ui
