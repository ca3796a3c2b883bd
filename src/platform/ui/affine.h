#pragma once

#include <glm/common.hpp>

#include "platform/math/vector.h"

namespace ironlane::ui {

/// A map of the plane that keeps straight lines straight.
struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    Vector2 direction(Vector2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vector2 operator()(Vector2 point) const { return origin + direction(point); }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The point that maps to `point`; one far away when the map flattens the plane.
    Vector2 undo(Vector2 point) const {
        const float area = determinant();
        if (area == 0) return Vector2(-1e9f);
        const Vector2 offset = point - origin;
        return Vector2(offset.x * yAxis.y - offset.y * yAxis.x, xAxis.x * offset.y - xAxis.y * offset.x) / area;
    }
};

}  // namespace ironlane::ui
