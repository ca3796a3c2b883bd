#pragma once

#include "bake/templates/paint.h"
#include "bake/templates/solids.h"
#include "platform/math/rotation.h"
#include "platform/render/mesh_data.h"

namespace ironlane::bake {

struct Corner {
    Vector3 position;
    Vector3 normal;
    Finish finish;
    Vector2 uv;
};

/// Convex, and wound like a `Face`.
using Polygon = std::vector<Corner>;
/// Shaded and painted polygons.
using Surface = std::vector<Polygon>;

Bounds boundsOf(const Surface& surface, const Matrix4& frame = {});
/// Triangles that share their equal vertices.
MeshData toMesh(const Surface& surface);

/// Edges of less than `creaseAngle` degrees are shaded smooth. `paints` has one paint for each segment.
Surface dress(const Solid& solid, const std::vector<Paint>& paints, float creaseAngle);
void transform(Surface& surface, const Matrix4& frame);
/// Cuts along the planes that lie `step` metres apart in that direction, one of them through the origin.
Surface slice(const Surface& surface, Vector3 direction, float step);

}  // namespace ironlane::bake
