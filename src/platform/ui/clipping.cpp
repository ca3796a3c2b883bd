/*
 * Cuts convex polygons against convex outlines. An outline becomes a list of half-planes, and a
 * polygon goes through them one after another: what is inside them all stays one convex piece, and
 * what falls outside comes off as separate convex pieces.
 */
#include "platform/ui/clipping.h"

#include <glm/common.hpp>

namespace ironlane::ui {
namespace {

float sideOf(const Vertex& vertex, Vector3 edge) {
    return dot(Vector3(vertex.position, 1), edge);
}

Polygon keepSide(const Polygon& polygon, Vector3 edge) {
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vertex &from = polygon[index], &to = polygon[(index + 1) % polygon.size()];
        const float fromSide = sideOf(from, edge), toSide = sideOf(to, edge);
        if (fromSide >= 0) kept.push_back(from);
        // A corner exactly on the edge gives a product of 0, so it is kept once and no crossing is
        // added beside it.
        if (fromSide * toSide >= 0) continue;
        // With sides of 3 and -1, t is 3 / 4. The signs differ here, so the divisor is never 0.
        const float t = fromSide / (fromSide - toSide);
        kept.push_back(
            {mix(from.position, to.position, t), mix(from.uv, to.uv, t), mix(from.color, to.color, t), from.grey});
    }
    return kept;
}

}  // namespace

Outline outlineOf(Rect rect, float radius) {
    radius = clamp(radius, 0, std::min(rect.width, rect.height) / 2);
    const int steps = radius > 0 ? 6 : 0;
    const Vector2 reach = Vector2(rect.width, rect.height) / 2.0f - radius;
    Outline points;
    float quarter = 0;
    // The order matches the angles: the second corner, (-1, 1), starts at 90 degrees, where the
    // arc points straight along y.
    for (const Vector2& corner : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = (quarter + static_cast<float>(step) / std::max(steps, 1)) * pi / 2;
            points.push_back(rect.centre() + corner * reach + Vector2(std::cos(angle), std::sin(angle)) * radius);
        }
        ++quarter;
    }
    return points;
}

Clip::Clip(const Outline& outline, bool keepOutside) : keepOutside(keepOutside) {
    constexpr float shortestEdge = 0.01f;
    Vector2 middle;
    for (const Vector2& point : outline) middle += point / static_cast<float>(outline.size());
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vector2 along = outline[(index + 1) % outline.size()] - outline[index];
        // Corners can coincide, as where two arcs meet when the radius is half a side, and such an
        // edge has no direction.
        if (length(along) < shortestEdge) continue;
        Vector2 inward(-along.y, along.x);
        // Turned towards the mean of the corners, which is why either order of the outline works.
        if (dot(inward, middle - outline[index]) < 0) inward = -inward;
        edges.emplace_back(inward, -dot(inward, outline[index]));
    }
    // An outline without area has no inside.
    if (edges.size() < 3) edges = {Vector3(0, 0, -1)};
}

void Clip::cut(Polygon polygon, std::vector<Polygon>& pieces) const {
    for (const Vector3& edge : edges) {
        if (std::ranges::all_of(polygon, [edge](const Vertex& vertex) { return sideOf(vertex, edge) >= 0; })) continue;
        // This piece is inside all the earlier edges and outside this one, so the pieces never
        // overlap.
        if (keepOutside) pieces.push_back(keepSide(polygon, -edge));
        polygon = keepSide(polygon, edge);
        if (polygon.size() < 3) return;
    }
    if (!keepOutside) pieces.push_back(std::move(polygon));
}

}  // namespace ironlane::ui
