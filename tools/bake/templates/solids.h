#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace ironlane::bake {

/// A convex polygon. It faces the way of (second - first) x (third - first).
struct Face {
    std::vector<Vector3> points;
    int segment = 0;  ///< Which stretch of a lathe's profile or a loft it belongs to.

    /// The normal times the area.
    Vector3 areaVector() const;
};

using Solid = std::vector<Face>;
using Outline = std::vector<Vector2>;

/// A loft's cross-section: a trapezium that is symmetric about x = 0.
struct Section {
    float z = 0;
    float width = 0;
    float bottom = 0;
    float top = 0;
    float topWidth = 0;
};

/// A closed hull through the sections, its edges cut off by `bevel`.
Solid loft(const std::vector<Section>& sections, float bevel);
/// An outline in x and y, `depth` thick about z = 0.
Solid extrude(Outline outline, float depth, float bevel);
/// A profile of (radius, height), anticlockwise, turned `sweep` degrees about `axis`. A partial sweep is centred on up.
Solid lathe(const Outline& profile, Vector3 axis, int sides, float sweep = 360);
/// A pipe with closed ends.
Solid pipe(const std::vector<Vector3>& path, float radius, int sides);

void turnInsideOut(Solid& solid);
/// Makes the faces of a closed solid look outward.
void faceOutward(Solid& solid);

}  // namespace ironlane::bake
