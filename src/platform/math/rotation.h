#pragma once

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/mat4x4.hpp>

#include "platform/math/vector.h"

namespace ironlane {

/// A default one is the identity, as is a default `Matrix4`.
using Quat = glm::quat;
using Matrix4 = glm::mat4;

/// Degrees, applied about z, then x, then y. Positive x tips the nose down, positive y turns right.
Quat fromEuler(Vector3 degrees);
/// Each angle in 0..360.
Vector3 toEuler(const Quat& rotation);
Quat aroundAxis(float degrees, Vector3 axis);
/// Turns +z toward `forward`, keeping +y as near `up` as can be. A zero `forward` gives the identity.
Quat lookRotation(Vector3 forward, Vector3 up = Axis::up);
/// The shortest turn from one direction to another.
Quat rotationBetween(Vector3 from, Vector3 to);
Quat slerp(const Quat& from, const Quat& to, float factor);

/// Scales, then rotates, then moves.
Matrix4 composeMatrix(Vector3 position, const Quat& rotation, Vector3 scale);

}  // namespace ironlane
