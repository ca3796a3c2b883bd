/*
 * Builds rotations from angles, axes and directions and takes them apart again. Angles are degrees
 * outside and radians only within the calls to the maths library. A zero result of `normalized`
 * marks the cases without a usable axis, such as parallel directions, and these take their own
 * branches.
 */
#include "platform/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace ironlane {
namespace {

float fullCircle(float radians) {
    const float degrees = radians * degreesPerRadian;
    // Rounding noise just below zero would otherwise read as 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

Vector3 anyPerpendicular(Vector3 direction) {
    // The cross product with a nearly parallel axis would almost vanish, so directions close to z
    // use another one.
    return normalized(cross(direction, std::abs(direction.z) < 0.9f ? Axis::back : Axis::down));
}

}  // namespace

Quat fromEuler(Vector3 degrees) {
    // The rightmost factor acts first, hence z, then x, then y.
    return aroundAxis(degrees.y, Axis::up) * aroundAxis(degrees.x, Axis::right) * aroundAxis(degrees.z, Axis::forward);
}

Vector3 toEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 right = axes[0], up = axes[1], forward = axes[2];
    // This is the cosine of the pitch, near 0 when the nose points straight up or down.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = fullCircle(std::atan2(-forward.y, level));
    // In that position y and z turn about the same line and can't be told apart, so z becomes 0
    // and y takes the whole turn.
    if (level < 1e-4f) return {pitch, fullCircle(std::atan2(-right.z, right.x)), 0};
    return {pitch, fullCircle(std::atan2(forward.x, forward.z)), fullCircle(std::atan2(right.y, up.y))};
}

Quat aroundAxis(float degrees, Vector3 axis) {
    const Vector3 unit = normalized(axis);
    return unit == Vector3() ? Quat() : glm::angleAxis(degrees * radiansPerDegree, unit);
}

Quat lookRotation(Vector3 forward, Vector3 up) {
    forward = normalized(forward);
    if (forward == Vector3()) return {};
    const Vector3 right = normalized(cross(up, forward));
    // `up` is zero or parallel to `forward` and can't fix the roll, so the shortest turn decides
    // it.
    if (right == Vector3()) return rotationBetween(Axis::forward, forward);
    return glm::quat_cast(glm::mat3(right, cross(forward, right), forward));
}

Quat rotationBetween(Vector3 from, Vector3 to) {
    from = normalized(from);
    to = normalized(to);
    const Vector3 axis = normalized(cross(from, to));
    if (axis != Vector3()) return aroundAxis(angleBetween(from, to), axis);
    // Without an axis the directions are parallel, opposite or zero. Only opposite ones need a
    // turn, and any perpendicular will do for it.
    return dot(from, to) < 0 ? aroundAxis(180, anyPerpendicular(from)) : Quat();
}

Quat slerp(const Quat& from, const Quat& to, float factor) {
    return normalize(glm::slerp(from, to, clamp01(factor)));
}

Matrix4 composeMatrix(Vector3 position, const Quat& rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the scaled axes and the position: unrotated, with scale 2 and position x =
    // 5, the point x = 1 lands at 7.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace ironlane
