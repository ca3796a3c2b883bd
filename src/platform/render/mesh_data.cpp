/*
 * Builds triangle lists and converts them to and from a compact binary file. Writing and reading
 * share one function for the vertex layout, so the two directions cannot drift apart. Reading
 * checks the header against the exact number of bytes before it takes any vertex, since the reader
 * itself does not know where the bytes end.
 */
#include "platform/render/mesh_data.h"

#include <array>
#include <cstring>

namespace ironlane {
namespace {

/// The file is this header, the packed vertices and the indices, in the machine's byte order.
struct FileHeader {
    // The header is copied as raw memory: 4 + 4 + 4 + 2 + 2 = 16 bytes without padding. Reordering
    // or resizing a member changes the file format.
    std::array<char, 4> magic{'M', 'S', 'H', '1'};
    std::uint32_t vertexCount = 0;
    std::uint32_t indexCount = 0;
    std::uint16_t hasUv = 0;
    std::uint16_t indexSize = 0;  ///< Bytes.

    // The 9 single bytes are three of normal, four of colour, gloss and glow, which makes 21
    // bytes, or 29 with uv. A quad without uv takes 16 + 4 * 21 + 6 * 2 = 112 bytes.
    std::size_t vertexSize() const { return 3 * sizeof(float) + 9 + (hasUv ? 2 * sizeof(float) : 0); }
    std::size_t fileSize() const {
        return sizeof(FileHeader) + vertexCount * vertexSize() + std::size_t(indexCount) * indexSize;
    }
};

struct Writer {
    std::string bytes;

    template <class T>
    void plain(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // Rounds to the nearest of 256 steps: 0.5 becomes 128 and is read back as about 0.502.
    void fraction(float value) { plain(static_cast<std::uint8_t>(std::lround(clamp01(value) * 255))); }
    void direction(float value) { plain(static_cast<std::int8_t>(std::lround(clamp(value, -1, 1) * 127))); }
};

struct Reader {
    const char* next;

    template <class T>
    T take() {
        T value;
        // Copied rather than cast, as a value may start at an odd address after the single bytes.
        std::memcpy(&value, next, sizeof value);
        next += sizeof value;
        return value;
    }
    void plain(float& value) { value = take<float>(); }
    void fraction(float& value) { value = take<std::uint8_t>() / 255.0f; }
    void direction(float& value) { value = take<std::int8_t>() / 127.0f; }
};

// The order of these lines is the file's layout, and their bytes must add up to vertexSize().
// Without uv the reader leaves the vertex's default in place.
void transfer(auto& stream, auto& vertex, bool hasUv) {
    for (int axis = 0; axis < 3; ++axis) stream.plain(vertex.position[axis]);
    for (int axis = 0; axis < 3; ++axis) stream.direction(vertex.normal[axis]);
    for (int channel = 0; channel < 4; ++channel) stream.fraction(vertex.color[channel]);
    stream.fraction(vertex.gloss);
    stream.fraction(vertex.glow);
    for (int axis = 0; hasUv && axis < 2; ++axis) stream.plain(vertex.uv[axis]);
}

}  // namespace

void MeshData::clear() {
    vertices.clear();
    indices.clear();
}

void MeshData::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::joinLastPairs() {
    const auto end = static_cast<std::uint32_t>(vertices.size());
    // With four vertices this adds 0, 1, 2 and 3, 2, 1; the second triangle runs backwards so that
    // both face the same way. The whole mesh is counted, so a second ribbon must have two pairs of
    // its own before the first call.
    if (end >= 4) indices.insert(indices.end(), {end - 4, end - 3, end - 2, end - 1, end - 2, end - 3});
}

Bounds MeshData::bounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices) box.include(vertex.position);
    return box;
}

std::string MeshData::toFile() const {
    // The uv are left out only if no vertex has any. Two bytes still do for 65536 vertices, whose
    // highest index is 65535.
    const FileHeader header{
        .vertexCount = static_cast<std::uint32_t>(vertices.size()),
        .indexCount = static_cast<std::uint32_t>(indices.size()),
        .hasUv = std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.uv != Vector2(); }),
        .indexSize = static_cast<std::uint16_t>(vertices.size() > 0x10000 ? 4 : 2)};
    Writer writer;
    writer.plain(header);
    for (const Vertex& vertex : vertices) transfer(writer, vertex, header.hasUv);
    for (const std::uint32_t index : indices)
        header.indexSize == 4 ? writer.plain(index) : writer.plain(static_cast<std::uint16_t>(index));
    return std::move(writer.bytes);
}

std::optional<MeshData> MeshData::fromFile(std::string_view bytes) {
    if (bytes.size() < sizeof(FileHeader)) return {};
    Reader reader{bytes.data()};
    const auto header = reader.take<FileHeader>();
    if (header.magic != FileHeader().magic || (header.indexSize != 2 && header.indexSize != 4) ||
        header.indexCount % 3 != 0 || header.fileSize() != bytes.size())
        return {};
    MeshData mesh{std::vector<Vertex>(header.vertexCount), std::vector<std::uint32_t>(header.indexCount)};
    for (Vertex& vertex : mesh.vertices) transfer(reader, vertex, header.hasUv);
    for (std::uint32_t& index : mesh.indices) {
        index = header.indexSize == 4 ? reader.take<std::uint32_t>() : reader.take<std::uint16_t>();
        // One index beyond the vertices rejects the whole mesh, so that drawing never reads past
        // the vertex buffer.
        if (index >= header.vertexCount) return {};
    }
    return mesh;
}

}  // namespace ironlane
