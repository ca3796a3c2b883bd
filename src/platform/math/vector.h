#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/math/scalar.h"

namespace ironlane {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

/// The world is left-handed and measured in metres.
namespace Axis {
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
}  // namespace Axis

/// An axis-aligned rectangle by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Vector2 centre() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

inline float squaredLength(Vector3 vector) {
    return dot(vector, vector);
}

/// Zero for a vector too short to have a direction.
inline Vector3 normalized(Vector3 vector) {
    const float size = length(vector);
    return size > 1e-5f ? vector / size : Vector3();
}

template <glm::length_t N>
glm::vec<N, float> lerp(glm::vec<N, float> from, glm::vec<N, float> to, float factor) {
    return from + (to - from) * clamp01(factor);
}

/// Degrees, 0..180.
float angleBetween(Vector3 from, Vector3 to);
/// The whole angle between the vectors, negative when the turn goes against `axis`.
float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// One step of a critically damped spring that takes about `smoothTime` seconds to reach `target`.
Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
/// The uniform Catmull-Rom curve from `from` (0) to `to` (1).
Vector3 catmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t);

}  // namespace ironlane
