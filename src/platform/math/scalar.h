#pragma once

#include <algorithm>
#include <cmath>

namespace ironlane {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float radiansPerDegree = pi / 180;
inline constexpr float degreesPerRadian = 180 / pi;

/// Unlike `std::clamp` this is defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float clamp01(float value) {
    return clamp(value, 0, 1);
}

/// The factor is clamped to 0..1, as in every `lerp` and `slerp` here.
constexpr float lerp(float from, float to, float factor) {
    return from + (to - from) * clamp01(factor);
}

constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Degrees brought into -180..180.
inline float signedDegrees(float degrees) {
    return std::remainder(degrees, 360.0f);
}

/// Between two angles in degrees, the short way round.
inline float lerpAngle(float from, float to, float factor) {
    return from + signedDegrees(to - from) * clamp01(factor);
}

/// Truncates toward zero and saturates; NaN gives 0.
constexpr int toInt(double value) {
    return value != value ? 0 : static_cast<int>(clamp(value, -2147483648.0, 2147483647.0));
}

}  // namespace ironlane
