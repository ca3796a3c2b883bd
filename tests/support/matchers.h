/*
 * Lets a gmock test compare two vectors by the distance between them, 0.001 by default, and prints
 * a vector as (x, y, z) when a match fails.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/math/vector.h"

namespace glm {

inline void PrintTo(const vec3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

}  // namespace glm

namespace ironlane {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return distance(arg, expected) <= tolerance;
}

inline testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}

}  // namespace ironlane
