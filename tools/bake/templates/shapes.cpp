/*
 * Builds the surface for the shape that a part names. readShape finds the first entry of `kinds`
 * whose key the part has, and shaded hands that entry's function a Draft, from which it reads its
 * size and options to make a Solid in the shape's own space. Roughening, turning inside out and
 * dressing follow in that order, then readShape lifts, places and slices the result. The Draft
 * also collects paints by segment while rows of a lathe or loft are read, so dress can match them
 * to the faces.
 */
#include "bake/templates/shapes.h"

namespace ironlane::bake {
namespace {

constexpr int usualSides = 10;
constexpr float roundCrease = 62;    ///< Degrees: six sides still look round.
// A corner cut off evenly on three sides faces (1, 1, 1), which is 54.7 degrees from each of those
// sides and so just within this limit. Two square faces, 90 degrees apart, are beyond it.
constexpr float angularCrease = 56;  ///< Degrees: takes in the corners of a bevel.
constexpr float flatCrease = 1;
constexpr float longestUncut = 6;  ///< Metres along z.
constexpr float usualSlice = 4;    ///< Metres along z.

/// What the reader of one kind of shape works with.
struct Draft {
    Keys& keys;
    Value size;                 ///< The value of the key that names the kind.
    std::vector<Paint> paints;  ///< By segment; the last one holds for all further segments.

    float bevel() { return keys["bevel"].real(0); }
    int count(std::string_view key, int lowest, int usual) { return keys[key] ? keys[key].count(lowest) : usual; }

    Solid turned(const Outline& profile) {
        return lathe(profile, keys["axis"].direction(Axis::up), count("sides", 2, usualSides), keys["sweep"].real(360));
    }

    /// Notes the paint that a row of a profile may hold at `column`.
    void paintSegment(std::size_t segment, const std::vector<Value>& row, std::size_t column) {
        // Rows have to come in order. A row without a paint repeats the one before it, so red,
        // none, blue gives red, red, blue; a first row without one keeps the part's own paint.
        paints.resize(segment + 1, Paint(paints.back()));
        if (row.size() > column) paints.back() = readPaint(row[column]);
    }
};

template <class Move>
Solid reshaped(Solid solid, Move move) {
    for (Face& face : solid) {
        for (Vector3& point : face.points) point = move(point);
    }
    return solid;
}

// Lofts a plain box with its bevel and then distorts the points, so the bevel is distorted too.
// `up` runs from 0 at the bottom to 1 at the top, `ahead` from 0 at the back to 1 at the front.
// With a width of 2 and "top" at [0.5, 1], a top corner at x = 1 moves to 0.5, while the bottom
// one stays.
Solid box(Draft& draft) {
    const Vector3 size = draft.size.vector(), half = size / 2.0f;
    const Vector2 top = draft.keys["top"].pair({1, 1}), lean = draft.keys["lean"].pair({});
    const Vector2 back = draft.keys["back"].pair({1, 1}), front = draft.keys["front"].pair({1, 1});
    const float drop = draft.keys["drop"].real(0);
    const Section rear{-half.z, size.x, -half.y, half.y, size.x}, nose{half.z, size.x, -half.y, half.y, size.x};
    return reshaped(loft({rear, nose}, draft.bevel()), [&](Vector3 point) {
        const float up = inverseLerp(-half.y, half.y, point.y), ahead = inverseLerp(-half.z, half.z, point.z);
        const Vector2 end = lerp(back, front, ahead), level = lerp({1, 1}, top, up);
        return Vector3(point.x * end.x * level.x + lean.x * up, point.y * end.y - drop * ahead,
                       point.z * level.y + lean.y * up);
    });
}

Solid extrudedAlong(Vector3 axis, const Outline& outline, float depth, float bevel) {
    Solid solid = reshaped(extrude(outline, depth, bevel), [&](Vector3 p) {
        // Swaps the extrusion's z with the wanted axis. Only which component is non-zero counts,
        // not its sign.
        return axis.x != 0 ? Vector3(p.z, p.y, p.x) : axis.y != 0 ? Vector3(p.x, p.z, p.y) : p;
    });
    // Swapping two coordinates mirrors the solid, which makes its faces look inward; this turns
    // them back.
    if (axis.x != 0 || axis.y != 0) turnInsideOut(solid);
    return solid;
}

Solid wedge(Draft& draft) {
    const Vector3 half = draft.size.vector() / 2.0f;
    // The outline's x becomes the wedge's z, so it rises from nothing at the back to its full
    // height at the front.
    return extrudedAlong(Axis::right, {{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}, half.x * 2,
                         draft.bevel());
}

Solid extrusion(Draft& draft) {
    Outline outline;
    for (const Value& point : draft.size.items(3, SIZE_MAX)) outline.push_back(point.pair());
    return extrudedAlong(draft.keys["axis"].direction(Axis::forward), outline, draft.keys.at("depth").real(),
                         draft.bevel());
}

Solid plane(Draft& draft) {
    const Vector2 half = draft.size.pair() / 2.0f;
    const Vector3 normal = draft.keys["axis"].direction(Axis::up);
    // For a normal close to vertical the cross product with up would be nearly zero and give no
    // usable direction.
    const Vector3 width = std::abs(normal.y) > 0.99f ? Axis::right : normalized(cross(Axis::up, normal));
    const Vector3 a = width * half.x, b = cross(width, normal) * half.y;
    // A single face, wound so that it looks along `normal` only.
    return {{{-a - b, -a + b, a + b, a - b}}};
}

Solid disc(Draft& draft) {
    // Running from the rim to the centre makes the disc face along the axis.
    return draft.turned({{draft.size.real(), 0}, {0, 0}});
}

Solid cylinder(Draft& draft) {
    const Vector2 size = draft.size.pair();
    const float half = size.y / 2, near = size.x, far = near * draft.keys["top"].real(1);
    // The limits keep the profile from folding back on itself. A "top" of 0 makes `far` 0 and
    // thereby removes the bevel.
    const float bevel = std::min({draft.bevel(), half, near, far});
    return draft.turned(
        {{0, -half}, {near - bevel, -half}, {near, bevel - half}, {far, half - bevel}, {far - bevel, half}, {0, half}});
}

Solid cone(Draft& draft) {
    const Vector2 size = draft.size.pair();
    return draft.turned({{0, -size.y / 2}, {size.x, -size.y / 2}, {0, size.y / 2}});
}

Outline arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline points;
    for (int step = 0; step <= steps; ++step) {
        const float angle =
            lerp(fromDegrees, toDegrees, static_cast<float>(step) / static_cast<float>(steps)) * radiansPerDegree;
        points.push_back(centre + Vector2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

Solid stretched(Draft& draft, const Outline& unitProfile) {
    // The unit profile is turned first and scaled after, so the three radii belong to x, y and z
    // whatever "axis" says.
    return reshaped(draft.turned(unitProfile), [radii = draft.size.vector()](Vector3 point) { return point * radii; });
}

Solid sphere(Draft& draft) {
    // Six rings take the profile from the lower to the upper pole in steps of 30 degrees.
    return stretched(draft, arc({}, 1, -90, 90, draft.count("rings", 2, 6)));
}

Solid dome(Draft& draft) {
    Outline profile = arc({}, 1, 0, 90, draft.count("rings", 1, 3));
    // The centre comes first, so that the profile begins with the flat base.
    profile.insert(profile.begin(), Vector2());
    return stretched(draft, profile);
}

Solid torus(Draft& draft) {
    const Vector2 size = draft.size.pair();
    // The first value is the radius of the ring's middle line, the second the thickness of the
    // tube: [2, 0.5] reaches from 1.75 to 2.25.
    return draft.turned(arc({size.x, 0}, size.y / 2, -180, 180, draft.count("rings", 3, 6)));
}

Solid lathed(Draft& draft) {
    Outline profile;
    for (const Value& point : draft.size.items(2, SIZE_MAX)) {
        const auto row = point.items(2, 3);
        // This runs before the point is added, so profile.size() is the segment that starts at
        // this point, and the paint holds from here to the next point.
        draft.paintSegment(profile.size(), row, 2);
        profile.emplace_back(row[0].real(), row[1].real());
    }
    return draft.turned(profile);
}

Solid rod(Draft& draft) {
    std::vector<Vector3> path;
    for (const Value& point : draft.size.items(2, SIZE_MAX)) path.push_back(point.vector());
    return pipe(path, draft.keys.at("radius").real(), draft.count("sides", 3, 6));
}

Solid lofted(Draft& draft) {
    std::vector<Section> sections;
    for (const Value& section : draft.size.items(2, SIZE_MAX)) {
        const auto row = section.items(4, 6);
        draft.paintSegment(sections.size(), row, 5);
        // Without a fifth number the top is as wide as the bottom. A paint comes sixth, so its row
        // has to spell out the top width.
        sections.push_back(
            {row[0].real(), row[1].real(), row[2].real(), row[3].real(), row[row.size() > 4 ? 4 : 1].real()});
    }
    return loft(sections, draft.bevel());
}

/// Corners that coincide move together, so the solid stays closed.
Solid roughened(const Solid& solid, float metres, RandomGenerator& chance) {
    std::map<std::array<long, 3>, Vector3> offsets;
    const Solid moved = reshaped(solid, [&](Vector3 point) {
        // Rounding to 1/997 of a metre gives corners that differ only by float error a common key
        // in nearly all cases. Each new key draws three numbers from the shared generator, so the
        // order of the faces affects the result.
        const auto [offset, isNew] =
            offsets.try_emplace({std::lround(point.x * 997), std::lround(point.y * 997), std::lround(point.z * 997)});
        for (int axis = 0; isNew && axis < 3; ++axis) offset->second[axis] = chance.range(-metres, metres);
        return point + offset->second;
    });
    // The moved corners of a face need no longer lie in one plane, so each face becomes a fan of
    // triangles with the same winding and segment.
    Solid triangles;
    for (const auto& [points, segment] : moved) {
        for (std::size_t at = 2; at < points.size(); ++at)
            triangles.push_back({{points[0], points[at - 1], points[at]}, segment});
    }
    return triangles;
}

struct Kind {
    std::string_view key;
    Solid (*make)(Draft&);
    float creaseAngle = roundCrease;
};

// The order decides when a part has several of these keys: the first match is built and the later
// ones stay unasked. Entries without an angle use roundCrease.
constexpr Kind kinds[] = {{"box", box, angularCrease},
                          {"wedge", wedge, angularCrease},
                          {"extrude", extrusion, angularCrease},
                          {"loft", lofted, angularCrease},
                          {"plane", plane},
                          {"disc", disc},
                          {"cylinder", cylinder},
                          {"cone", cone},
                          {"sphere", sphere},
                          {"dome", dome},
                          {"torus", torus},
                          {"lathe", lathed},
                          {"rod", rod}};

Surface shaded(const Kind& kind, Keys& part, const Paint& paint) {
    Draft draft{part, part[kind.key], {paint}};
    Solid solid = kind.make(draft);
    // addFace drops faces without area, so a cylinder of radius 0, for example, ends up here.
    if (solid.empty()) draft.size.fail("this shape has no surface");
    if (const Value rough = part["rough"]) solid = roughened(solid, rough.real(), rough.scope().evaluation().chance);
    if (part["inside"].flag(false)) turnInsideOut(solid);
    return dress(solid, draft.paints, part["flat"].flag(false) ? flatCrease : kind.creaseAngle);
}

}  // namespace

Surface readShape(Keys& part, const Paint& paint, const Matrix4& frame, bool stands) {
    const auto kind = std::ranges::find_if(kinds, [&](const Kind& candidate) { return bool(part[candidate.key]); });
    if (kind == std::end(kinds)) return {};
    Surface surface = shaded(*kind, part, paint);
    // Measured after roughening and before `frame` applies, so the lowest point lands at y = 0 of
    // the frame: a box of height 2 reaches down to -1 and is lifted by 1.
    const float lift = stands ? -boundsOf(surface).min.y : 0;
    transform(surface, frame * composeMatrix({0, lift, 0}, {}, Vector3(1)));
    // The length is taken after placing, so scale and rotation in `frame` count. By default 7
    // metres are cut in steps of 4 and 5 metres stay whole; a "slice" of 0 prevents cutting.
    const float step = part["slice"].real(boundsOf(surface).size().z > longestUncut ? usualSlice : 0);
    return step > 0 ? slice(surface, Axis::forward, step) : surface;
}

}  // namespace ironlane::bake
