/*
 * Turns a solid into painted, shaded polygons, and those into an indexed mesh. `dress` makes a
 * polygon of each face that has an area, gives its corners normals, texture points and finishes,
 * and sends striped and checkered ones through `tiled`, which cuts them with `slice`. The polygons
 * can then be cut, moved or measured further until `toMesh` splits them into triangles. Cutting
 * and splitting both rely on convex polygons, and the tolerances all derive from `touching`.
 */
#include "bake/templates/surface.h"

#include <glm/matrix.hpp>

namespace ironlane::bake {
namespace {

constexpr float touching = 1e-4f;  ///< Metres.

// Mixing two unit normals gives a shorter vector, so the normal is brought back to length 1.
Corner between(const Corner& from, const Corner& to, float t) {
    return {lerp(from.position, to.position, t), normalized(lerp(from.normal, to.normal, t)),
            blend(from.finish, to.finish, t), lerp(from.uv, to.uv, t)};
}

// `minmax` compares by `along` but returns the corners themselves, hence the second call of
// `along`. The polygon must not be empty.
std::pair<float, float> reach(const Polygon& polygon, Vector3 direction) {
    const auto along = [&](const Corner& corner) { return dot(corner.position, direction); };
    const auto [low, high] = std::ranges::minmax(polygon, {}, along);
    return {along(low), along(high)};
}

/// Returns the piece before the plane, and leaves the piece beyond it.
Polygon cutOff(Polygon& polygon, Vector3 direction, float plane) {
    // Walks the edges once, so both pieces keep the winding of the original. A corner within
    // `touching` of the plane goes to both pieces, and either piece may end up with fewer than
    // three corners, which `slice` removes.
    Polygon before, beyond;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Corner &from = polygon[index], &to = polygon[(index + 1) % polygon.size()];
        const float start = dot(from.position, direction) - plane, end = dot(to.position, direction) - plane;
        if (start <= touching) before.push_back(from);
        if (start >= -touching) beyond.push_back(from);
        // Only an edge with ends clearly on both sides gets a new corner, shared by both pieces so
        // that no gap opens. With `start` -1 and `end` 3 it lies at -1 / -4 = 0.25 of the way.
        if (std::min(start, end) < -touching && std::max(start, end) > touching)
            before.push_back(beyond.emplace_back(between(from, to, start / (start - end))));
    }
    polygon = std::move(beyond);
    return before;
}

/// Large faces weigh far more than small ones, so a panel stays flat while its bevel looks round.
Vector3 smoothNormal(const Solid& solid, const std::vector<Vector3>& areas, Vector3 point, Vector3 own,
                     float leastCosine) {
    Vector3 sum;
    for (std::size_t index = 0; index < solid.size(); ++index) {
        const auto meets = [&](Vector3 corner) { return squaredLength(corner - point) < touching * touching; };
        // The length of an area vector is the face's area. Comparing with `leastCosine * area`
        // spares normalizing and lets a face without area through harmlessly, as it adds nothing
        // to the sum.
        const float area = length(areas[index]);
        if (dot(areas[index], own) >= leastCosine * area && std::ranges::any_of(solid[index].points, meets))
            sum += areas[index] * std::sqrt(area);
    }
    // Normals that cancel out, or a point that no face matches, leave no direction to normalize.
    return length(sum) > 0 ? normalize(sum) : own;
}

Surface tiled(const Polygon& polygon, const Paint& paint) {
    const auto directions = paint.pattern == Paint::Pattern::Stripes
                                ? std::vector{paint.along}
                                : std::vector{Axis::right, Axis::up, Axis::forward};
    Surface pieces{polygon};
    // Each pass cuts the pieces of the one before, so in the end every piece lies within a single
    // tile and can take a single finish.
    for (const Vector3& direction : directions) pieces = slice(pieces, direction, paint.width);
    for (Polygon& piece : pieces) {
        Vector3 centre;
        for (const Corner& corner : piece) centre += corner.position / static_cast<float>(piece.size());
        // Tile numbers are added up over the directions, so crossing into the next tile along one
        // of them swaps the finish. With a width of 0.5, a centre at 0.7 is in tile 1 and one at
        // -0.2 in tile -1; `& 1` makes both odd. The small shift keeps a face that lies exactly on
        // a tile boundary from flickering between two tiles through rounding.
        int tile = 0;
        for (const Vector3& direction : directions)
            tile += toInt(std::floor((dot(centre, direction) + touching / 2) / paint.width));
        for (Corner& corner : piece) corner.finish = paint.finishes[tile & 1];
    }
    return pieces;
}

// `point * view` takes the dot product of the point with each column of `view`, so the bounds are
// measured along those columns.
Bounds solidBounds(const Solid& solid, const glm::mat3& view = {}) {
    Bounds bounds;
    for (const Face& face : solid) {
        for (const Vector3& point : face.points) bounds.include(point * view);
    }
    return bounds;
}

/// A texture covers the shape once as seen from above, or from behind for a shape that has no depth.
Vector2 texturePoint(Vector3 point, const Bounds& bounds) {
    // The lower limit on the size avoids a division by zero on a flat shape. In bounds of 4 by 1
    // by 2, a point 1 along x and 1 along z from the least corner gets (0.25, 0.5).
    const Vector3 size = bounds.size(), share = (point - bounds.min) / max(size, Vector3(touching));
    return size.z < touching   ? Vector2(share)
           : size.x < touching ? Vector2(share.z, share.y)
                               : Vector2(share.x, share.z);
}

void fade(Polygon& polygon, const Paint& paint, const Solid& solid) {
    // With `along` in all three columns, x of the bounds holds the reach in that direction.
    // Measuring the whole solid rather than this polygon makes the fade run on across neighbouring
    // faces.
    const Bounds span = solidBounds(solid, {paint.along, paint.along, paint.along});
    for (Corner& corner : polygon) {
        const float share = inverseLerp(span.min.x, span.max.x, dot(corner.position, paint.along));
        corner.finish = blend(paint.finishes[0], paint.finishes[1], share);
    }
}

/// Equal for corners that cannot be told apart on screen.
std::array<long, 14> likeness(const Corner& corner) {
    // The factors set the finest difference kept: half a millimetre in position, 1/24 in a
    // normal's component. Rounding makes a grid, so x of 1.0001 and 1.0002 both give 2000, while
    // 1.0004 gives 2001.
    const Vector3 p = corner.position * 2000.0f, n = corner.normal * 24.0f;
    const Color c = corner.finish.color * 255.0f;
    const std::array values{p.x,
                            p.y,
                            p.z,
                            n.x,
                            n.y,
                            n.z,
                            c.r,
                            c.g,
                            c.b,
                            c.a,
                            corner.finish.gloss * 255,
                            corner.finish.glow * 255,
                            corner.uv.x * 999,
                            corner.uv.y * 999};
    std::array<long, 14> rounded;
    std::ranges::transform(values, rounded.begin(), [](float value) { return std::lround(value); });
    return rounded;
}

}  // namespace

Bounds boundsOf(const Surface& surface, const Matrix4& frame) {
    Bounds bounds;
    for (const Polygon& polygon : surface) {
        for (const Corner& corner : polygon) bounds.include(Vector3(frame * Vector4(corner.position, 1)));
    }
    return bounds;
}

MeshData toMesh(const Surface& surface) {
    MeshData mesh;
    std::map<std::array<long, 14>, std::uint32_t> known;
    const auto indexOf = [&](const Corner& corner) {
        // The number of vertices so far is the index that a new corner will get, so the vertex
        // must be added before the next lookup. A corner like an earlier one reuses that vertex
        // and its exact values.
        const auto [entry, isNew] = known.try_emplace(likeness(corner), mesh.vertices.size());
        const auto& [color, gloss, glow] = corner.finish;
        if (isNew)
            mesh.vertices.push_back(
                {corner.position, corner.normal, min(color, Colors::white), corner.uv, gloss, glow});
        return entry->second;
    };
    for (const Polygon& polygon : surface) {
        // A fan around the first corner, which needs a convex polygon with at least one corner.
        // Five corners give three triangles: 0 1 2, 0 2 3 and 0 3 4.
        const std::uint32_t first = indexOf(polygon[0]);
        for (std::size_t at = 2; at < polygon.size(); ++at)
            mesh.indices.insert(mesh.indices.end(), {first, indexOf(polygon[at - 1]), indexOf(polygon[at])});
    }
    return mesh;
}

Surface dress(const Solid& solid, const std::vector<Paint>& paints, float creaseAngle) {
    std::vector<Vector3> areas;
    // Faces without area are kept here, because `smoothNormal` pairs `areas` with the faces by
    // index.
    for (const Face& face : solid) areas.push_back(face.areaVector());
    const float leastCosine = std::cos(creaseAngle * radiansPerDegree);
    const Bounds bounds = solidBounds(solid);
    Surface surface;
    for (const Face& face : solid) {
        // A face without area has no direction of its own to normalize.
        if (length(face.areaVector()) == 0) continue;
        // Segments beyond the last paint use the last one. There must be at least one paint, or
        // `size() - 1` would wrap around.
        const Paint& paint = paints[std::min<std::size_t>(face.segment, paints.size() - 1)];
        const Vector3 own = normalize(face.areaVector());
        Polygon polygon;
        for (const Vector3& point : face.points)
            polygon.push_back({point, smoothNormal(solid, areas, point, own, leastCosine), paint.finishes[0],
                               texturePoint(point, bounds)});
        if (paint.pattern == Paint::Pattern::Fade) fade(polygon, paint, solid);
        const bool isTiled = paint.pattern == Paint::Pattern::Stripes || paint.pattern == Paint::Pattern::Checker;
        std::ranges::move(isTiled ? tiled(polygon, paint) : Surface{polygon}, std::back_inserter(surface));
    }
    return surface;
}

void transform(Surface& surface, const Matrix4& frame) {
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling:
    // doubling x turns the direction (1, 1, 0) into (0.5, 1, 0). The frame must be invertible.
    const glm::mat3 forNormals = transpose(inverse(glm::mat3(frame)));
    const bool reflects = determinant(frame) < 0;
    for (Polygon& polygon : surface) {
        for (Corner& corner : polygon) {
            corner.position = frame * Vector4(corner.position, 1);
            corner.normal = normalized(forNormals * corner.normal);
        }
        // A mirroring frame turns the winding around, so the order is reversed to keep faces
        // pointing outwards. The first corner stays, and 0 1 2 3 becomes 0 3 2 1.
        if (reflects) std::reverse(polygon.begin() + 1, polygon.end());
    }
}

Surface slice(const Surface& surface, Vector3 direction, float step) {
    Surface pieces;
    // Taken by copy, because `cutOff` shrinks `rest` to what lies beyond each plane.
    for (Polygon rest : surface) {
        const auto [low, high] = reach(rest, direction);
        // Planes go from low to high, as each cut only leaves the far side to cut again. From 0.2
        // to 1.1 with a step of 0.5, planes 1 and 2 cut at 0.5 and 1.0 and leave three pieces. The
        // margin skips planes that would only shave a sliver off an end, and a face lying in a
        // plane stays whole. The step must be positive.
        for (float plane = std::floor((low + 2 * touching) / step) + 1; plane * step < high - 2 * touching; ++plane)
            pieces.push_back(cutOff(rest, direction, plane * step));
        pieces.push_back(std::move(rest));
    }
    std::erase_if(pieces, [](const Polygon& piece) { return piece.size() < 3; });
    return pieces;
}

}  // namespace ironlane::bake
