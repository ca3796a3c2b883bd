/*
 * Makes solids out of polygons by joining rings of points. loft, extrude and pipe lay rings one
 * behind the other, while lathe sets copies of its profile around an axis; bridge or addFace fills
 * the space between neighbours, and the open ends get a face or a cap. Rings that are joined need
 * equally many points in matching order, because points pair up by index. The winding of a face
 * decides where it looks, so the order of corners matters throughout.
 */
#include "bake/templates/solids.h"

#include <array>
#include <numeric>

#include "platform/math/rotation.h"

namespace ironlane::bake {
namespace {

using Ring = std::vector<Vector3>;

// Twice the signed area of the triangle: positive when a, b, c run anticlockwise, zero when they
// lie on a line.
float turning(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Adds the polygon without its repeated corners, unless nothing is left of it.
void addFace(Solid& solid, const Ring& corners, int segment) {
    Face face{.segment = segment};
    // A corner is dropped when it coincides with the next one, the first counting as next to the
    // last. A quad that meets a pole thus becomes a triangle.
    for (std::size_t index = 0; index < corners.size(); ++index) {
        if (distance(corners[index], corners[(index + 1) % corners.size()]) > 1e-5f)
            face.points.push_back(corners[index]);
    }
    if (face.points.size() >= 3 && length(face.areaVector()) > 1e-9f) solid.push_back(std::move(face));
}

// The faces look outward when both rings run anticlockwise in x and y and `to` has the greater z.
void bridge(Solid& solid, const Ring& from, const Ring& to, int segment) {
    for (std::size_t index = 0; index < from.size(); ++index) {
        const std::size_t next = (index + 1) % from.size();
        addFace(solid, {from[index], from[next], to[next], to[index]}, segment);
    }
}

Ring reversed(Ring ring) {
    std::ranges::reverse(ring);
    return ring;
}

/// Cuts an anticlockwise outline into triangles, by clipping ears.
std::vector<std::array<int, 3>> triangulate(const Outline& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        // The ears hold indices into the outline, not points, so that cap can apply them to a ring
        // in space.
        const std::array ear{left[at % left.size()], left[(at + 1) % left.size()], left[(at + 2) % left.size()]};
        const Vector2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const bool holdsCorner = std::ranges::any_of(left, [&](int index) {
            const Vector2 p = outline[index];
            // Corners at the same place as a, b or c do not block an ear; others do, even on its
            // edge.
            return p != a && p != b && p != c && std::min({turning(a, b, p), turning(b, c, p), turning(c, a, p)}) >= 0;
        });
        // An outline that crosses itself has no ear left in the end; clipping anyway ends the loop.
        if ((turning(a, b, c) <= 0 || holdsCorner) && ++misses <= left.size()) continue;
        // Clipping removes the middle corner and starts the count of misses anew, as its
        // neighbours may now form ears. An outline of n corners gives n - 2 triangles.
        triangles.push_back(ear);
        std::erase(left, ear[1]);
        misses = 0;
    }
    return triangles;
}

/// Closes a ring that has the shape of `outline`.
void cap(Solid& solid, const Outline& outline, const Ring& ring, bool backward) {
    for (const auto& [a, b, c] : triangulate(outline)) {
        // Swapping the last two corners makes the face look the other way, as the cap at the near
        // end needs.
        addFace(solid, {ring[a], ring[backward ? c : b], ring[backward ? b : c]}, 0);
    }
}

Ring atDepth(const Outline& outline, float z) {
    Ring ring;
    for (const Vector2& point : outline) ring.emplace_back(point, z);
    return ring;
}

Outline inset(const Outline& outline, float by) {
    // The left-hand normal of an edge, which points inward only if the outline is anticlockwise.
    const auto inward = [](Vector2 edge) { return Vector2(normalized({-edge.y, edge.x, 0})); };
    Outline result;
    for (std::size_t index = 0, count = outline.size(); index < count; ++index) {
        const Vector2 before = inward(outline[index] - outline[(index + count - 1) % count]);
        const Vector2 after = inward(outline[(index + 1) % count] - outline[index]);
        // Moves the corner so that both its edges shift by `by`. At a right angle the dot product
        // is 0 and the corner moves by `by` along both normals; on a straight stretch it is 1,
        // which halves the doubled normal. The lower limit of 0.3 keeps sharp spikes from moving
        // farther than about 2.6 times `by`.
        result.push_back(outline[index] + (before + after) * by / std::max(1 + dot(before, after), 0.3f));
    }
    return result;
}

/// Two points for each corner: the ends of its chamfer, or twice the corner of the end face that lies within.
Ring sectionRing(const Section& section, float bevel, bool isEndFace) {
    const Ring corners{{-section.width / 2, section.bottom, section.z},
                       {section.width / 2, section.bottom, section.z},
                       {section.topWidth / 2, section.top, section.z},
                       {-section.topWidth / 2, section.top, section.z}};
    Ring ring;
    for (int index = 0; index < 4; ++index) {
        const auto toward = [&](int other) {
            const Vector3 edge = corners[other % 4] - corners[index];
            // At most 45% of an edge goes to each end, so two chamfers never meet: a bevel of 1 on
            // an edge of 2 takes 0.9 twice and leaves 0.2.
            return normalized(edge) * std::min(bevel, length(edge) * 0.45f);
        };
        const Vector3 back = toward(index + 3), ahead = toward(index + 1);
        ring.push_back(corners[index] + back + (isEndFace ? ahead : Vector3()));
        ring.push_back(corners[index] + ahead + (isEndFace ? back : Vector3()));
    }
    return ring;
}

Section movedToward(const Section& from, const Section& to, float metres) {
    // `metres` counts along z, so 0.5 between sections 2 apart gives t = 0.25. The limit of 0.45
    // keeps both ends from passing each other when a loft has only two sections.
    const float t = std::min(metres / std::max(std::abs(to.z - from.z), 1e-5f), 0.45f);
    return {lerp(from.z, to.z, t), lerp(from.width, to.width, t), lerp(from.bottom, to.bottom, t),
            lerp(from.top, to.top, t), lerp(from.topWidth, to.topWidth, t)};
}

}  // namespace

Vector3 Face::areaVector() const {
    // The triangles of the fan carry signs, so the sum also holds for a concave outline, whose
    // winding extrude tests with it.
    Vector3 sum;
    for (std::size_t index = 2; index < points.size(); ++index)
        sum += cross(points[index - 1] - points[0], points[index] - points[0]);
    return sum / 2.0f;
}

// Needs at least two sections. Both end faces are shrunk by the bevel, and the outermost full
// rings move inward along z to make room for the sloping bands. With a bevel of 0 those bands have
// no area and addFace drops them.
Solid loft(const std::vector<Section>& sections, float bevel) {
    const int last = static_cast<int>(sections.size()) - 1;
    std::vector<Section> inner = sections;
    inner.front() = movedToward(sections[0], sections[1], bevel);
    inner.back() = movedToward(sections[last], sections[last - 1], bevel);

    Solid solid;
    Ring ring = sectionRing(sections.front(), bevel, true);
    addFace(solid, reversed(ring), 0);
    for (int index = 0; index <= last + 1; ++index) {
        const Ring next =
            index <= last ? sectionRing(inner[index], bevel, false) : sectionRing(sections.back(), bevel, true);
        // The bevel bands count towards the segment next to them: three sections give four bands
        // with segments 0, 0, 1, 1.
        bridge(solid, ring, next, clamp(index - 1, 0, last - 1));
        ring = next;
    }
    addFace(solid, ring, last - 1);
    // Sections listed from front to back produce faces that look inward; this corrects them.
    faceOutward(solid);
    return solid;
}

Solid extrude(Outline outline, float depth, float bevel) {
    // inset and triangulate rely on an anticlockwise outline, so a clockwise one is reversed
    // first.
    if (Face{atDepth(outline, 0)}.areaVector().z < 0) std::ranges::reverse(outline);
    bevel = std::min(bevel, depth / 2);
    const Outline end = inset(outline, bevel);
    // A depth of 1 with a bevel of 0.1 puts the rings at -0.5, -0.4, 0.4 and 0.5. At a bevel of
    // half the depth the middle two coincide.
    const std::array rings{atDepth(end, -depth / 2), atDepth(outline, bevel - depth / 2),
                           atDepth(outline, depth / 2 - bevel), atDepth(end, depth / 2)};
    Solid solid;
    cap(solid, end, rings.front(), true);
    for (std::size_t index = 1; index < rings.size(); ++index) bridge(solid, rings[index - 1], rings[index], 0);
    cap(solid, end, rings.back(), false);
    return solid;
}

Solid lathe(const Outline& profile, Vector3 axis, int sides, float sweep) {
    // The helper direction must not be parallel to `axis`, or the cross product would vanish.
    const Vector3 across = normalized(cross(std::abs(axis.y) > 0.99f ? Axis::forward : Axis::up, axis));
    const Vector3 middle = cross(axis, across);
    const bool isWhole = sweep >= 360;
    const auto spoke = [&](int side) {
        // A whole turn is shifted by half a side: four sides put corners at -135, -45, 45 and 135
        // degrees, so flat sides face `middle` and `across`. A partial sweep has to start and end
        // exactly at its limits: 90 degrees in three sides gives -45, -15, 15 and 45.
        const float share = (static_cast<float>(side) + (isWhole ? 0.5f : 0)) / static_cast<float>(sides);
        const float angle = (share - 0.5f) * sweep * radiansPerDegree;
        Ring ring;
        for (const Vector2& point : profile)
            ring.push_back((middle * std::cos(angle) + across * std::sin(angle)) * point.x + axis * point.y);
        return ring;
    };
    Solid solid;
    for (int side = 0; side < sides; ++side) {
        // A whole turn joins the last side to the first spoke again, while a partial one needs one
        // spoke more than it has sides.
        const Ring from = spoke(side), to = spoke(isWhole ? (side + 1) % sides : side + 1);
        for (int at = 0; at + 1 < std::ssize(profile); ++at)
            addFace(solid, {from[at], from[at + 1], to[at + 1], to[at]}, at);
    }
    if (!isWhole) {
        cap(solid, profile, spoke(0), true);
        cap(solid, profile, spoke(sides), false);
    }
    return solid;
}

// Needs at least two points. `facing` is carried from point to point and turned only as far as the
// path bends, so the rings do not twist and equal indices stay opposite each other.
Solid pipe(const std::vector<Vector3>& path, float radius, int sides) {
    Solid solid;
    Ring previous;
    Quat facing = lookRotation(path[1] - path[0]);
    for (std::size_t at = 0; at < path.size(); ++at) {
        // At either end of the path one of these two differences is zero, because the index stops
        // there.
        const Vector3 in = normalized(path[at] - path[at - (at > 0)]);
        const Vector3 out = normalized(path[std::min(at + 1, path.size() - 1)] - path[at]);
        facing = rotationBetween(facing * Axis::forward, in + out) * facing;
        Ring ring;
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * pi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
            ring.push_back(path[at] + facing * Vector3(std::cos(angle), std::sin(angle), 0) * radius);
        }
        if (at == 0)
            addFace(solid, reversed(ring), 0);
        else
            bridge(solid, previous, ring, 0);
        previous = ring;
    }
    addFace(solid, previous, 0);
    return solid;
}

void turnInsideOut(Solid& solid) {
    for (Face& face : solid) std::ranges::reverse(face.points);
}

void faceOutward(Solid& solid) {
    float volume = 0;
    // Each term is three times the signed volume of the pyramid from the origin to that face. For
    // a closed solid the sum's sign does not depend on where the origin lies; a centred unit cube
    // that looks outward gives 6 * 0.5 = 3.
    for (const Face& face : solid) volume += dot(face.points[0], face.areaVector());
    if (volume < 0) turnInsideOut(solid);
}

}  // namespace ironlane::bake
