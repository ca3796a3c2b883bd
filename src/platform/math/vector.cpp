/*
 * Measures angles between directions, eases a point toward a target and interpolates along a
 * spline.
 */
#include "platform/math/vector.h"

namespace ironlane {

float angleBetween(Vector3 from, Vector3 to) {
    // Needs no unit vectors, as both arguments scale alike, and stays accurate near 0 and 180
    // degrees. A zero vector gives 0.
    return std::atan2(length(cross(from, to)), dot(from, to)) * degreesPerRadian;
}

float signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = angleBetween(from, to);
    return dot(axis, cross(from, to)) < 0 ? -angle : angle;
}

Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    // The lower bound keeps the division finite when `smoothTime` is 0.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const Vector3 offset = current - target;
    const Vector3 drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    const Vector3 remaining = (offset + drift) * decay;
    // A negative product means that the step has passed the target, so the motion stops there at
    // rest.
    if (dot(offset, remaining) >= 0) return target + remaining;
    velocity = {};
    return target;
}

Vector3 catmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
    const Vector3 cubic = 3.0f * (from - to) + after - before;
    const Vector3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    // Gives `from` at t = 0 and `to` at t = 1; the outer points only shape the slopes.
    return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

}  // namespace ironlane
