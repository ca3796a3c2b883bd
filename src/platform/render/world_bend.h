#pragma once

#include "platform/math/vector.h"

namespace ironlane {

/// Radians by which the bend rolls the world at `z`. `curve` is the sideways bend, the vertical bend and the roll.
inline float bendRoll(float z, Vector3 curve, float cameraZ) {
    return 2 * curve.z * std::max((z - cameraZ) * 0.01f, 0.0f);
}

/// Where the scene's vertex shader draws `point`.
inline Vector3 bendPoint(Vector3 point, Vector3 curve, float cameraZ) {
    const float depth = (point.z - cameraZ) * 0.01f;
    const float cosine = std::cos(bendRoll(point.z, curve, cameraZ));
    const float sine = std::sin(bendRoll(point.z, curve, cameraZ));
    return {point.x * cosine - point.y * sine + depth * depth * curve.x * 32,
            point.y * cosine + point.x * sine + depth * depth * curve.y, point.z};
}

}  // namespace ironlane
