#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace ironlane {

struct Vertex {
    Vector3 position;
    Vector3 normal{0, 1, 0};
    Color color{1};
    Vector2 uv;       ///< (0, 0) is the texture's bottom left.
    float gloss = 0;  ///< 0 is matt, 1 has the highlight and rim of fresh paint.
    float glow = 0;   ///< 1 shines by itself; in a see-through material it adds light instead of covering.
};

/// An axis-aligned box. An empty one has a size of minus infinity.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::infinity()};
    Vector3 max{-std::numeric_limits<float>::infinity()};

    bool isEmpty() const { return min.x > max.x; }
    Vector3 size() const { return max - min; }
    Vector3 centre() const { return (min + max) / 2.0f; }
    void include(Vector3 point) { include({point, point}); }
    void include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// Triangles in memory, and the baked ".mesh" file. Needs neither the engine nor a display.
///
/// A triangle (a, b, c) faces the side to which cross(b - a, c - a) points: clockwise as seen from outside.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle.

    void clear();
    /// The corners in clockwise order.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Joins the last two pairs of vertices of a ribbon, when it has that many.
    void joinLastPairs();
    Bounds bounds() const;

    /// Everything but positions and texture coordinates is rounded to a byte.
    std::string toFile() const;
    /// Nothing for bytes that are not a whole, consistent mesh.
    static std::optional<MeshData> fromFile(std::string_view bytes);
};

}  // namespace ironlane
