/*
 * Keeps triangles in memory and copies them to the graphics driver when they are first drawn, or
 * drawn again after a rebuild. The bounds are worked out just as late and then kept. Both are
 * caches that const calls fill, so new triangles have to come through rebuild(), which drops them.
 */
#include "platform/render/mesh.h"

#include <GLES3/gl3.h>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/render/asset_cache.h"
#include "platform/render/display.h"

namespace ironlane {
namespace {

std::shared_ptr<const Mesh> readMesh(const std::string& path) {
    auto data = MeshData::fromFile(Assets::read(path + ".mesh").value_or(""));
    if (data) return std::make_shared<Mesh>(std::move(*data), path);
    Log::error("missing or damaged mesh: {}", path);
    return nullptr;
}

// Needs the mesh's vertex array and vertex buffer bound, because the pointer calls record that
// buffer in the array. Locations count from 0 in the order of the table, which shader inputs have
// to match.
void describeVertex() {
    // The last input is uv, gloss and glow together.
    static_assert(offsetof(Vertex, glow) == offsetof(Vertex, uv) + 3 * sizeof(float));
    constexpr std::pair<int, std::size_t> inputs[]{{3, offsetof(Vertex, position)},
                                                   {3, offsetof(Vertex, normal)},
                                                   {4, offsetof(Vertex, color)},
                                                   {4, offsetof(Vertex, uv)}};
    for (GLuint location = 0; const auto& [floats, offset] : inputs) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    }
}

template <class T>
void fillBuffer(GLenum target, const std::vector<T>& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::load(const std::string& path) {
    return cachedAsset(path, readMesh);
}

// Fill the result before the next bounds() or draw(): a later edit through a kept reference resets
// neither the box nor the upload.
MeshData& Mesh::rebuild() {
    triangles.clear();
    box.reset();
    uploaded = false;
    return triangles;
}

const Bounds& Mesh::bounds() const {
    if (!box) box = triangles.bounds();
    return *box;
}

void Mesh::draw() const {
    if (!layout || !uploaded) upload();
    const auto count = static_cast<int>(triangles.indices.size());
    glBindVertexArray(layout.name());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    Display::countDraw(count / 3);
}

void Mesh::upload() const {
    const bool first = !layout;
    glBindVertexArray(first ? layout.create(GpuHandle::Kind::VertexArray) : layout.name());
    glBindBuffer(GL_ARRAY_BUFFER, first ? vertexBuffer.create(GpuHandle::Kind::Buffer) : vertexBuffer.name());
    // The vertex array remembers its index buffer and inputs, so a later upload reaches them by
    // binding the array alone. The binding of the vertex buffer is not part of it and is set each
    // time.
    if (first) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.create(GpuHandle::Kind::Buffer));
        describeVertex();
    }
    // A second fill marks a mesh whose contents change, so the driver is told to expect more.
    const GLenum usage = first ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    fillBuffer(GL_ARRAY_BUFFER, triangles.vertices, usage);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, triangles.indices, usage);
    uploaded = true;
}

}  // namespace ironlane
