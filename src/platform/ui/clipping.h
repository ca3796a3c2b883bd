#pragma once

#include <vector>

#include "platform/math/color.h"

namespace ironlane::ui {

/// The corners of a convex shape, in either order.
using Outline = std::vector<Vector2>;

Outline outlineOf(Rect rect, float radius = 0);

struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color;     ///< Premultiplied.
    float grey = 0;  ///< 1 takes the colour away.
};

using Polygon = std::vector<Vertex>;

/// Cuts convex polygons to the inside or the outside of an outline. Done here, clipping never breaks a batch.
class Clip {
public:
    Clip(const Outline& outline, bool keepOutside);

    /// Adds what is left of the polygon to `pieces`.
    void cut(Polygon polygon, std::vector<Polygon>& pieces) const;

private:
    std::vector<Vector3> edges;  ///< A point is inside when a x + b y + c is not negative for any.
    bool keepOutside;
};

}  // namespace ironlane::ui
