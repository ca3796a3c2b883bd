#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace ironlane::bake {

inline constexpr int sampleRate = 44100;
inline constexpr double fullTurn = 2 * std::numbers::pi;

/// One channel of sound; full scale is ±1.
using Signal = std::vector<float>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

/// Adds `part` from the sample `start` on, and lengthens `whole` as needed.
inline void mixInto(Signal& whole, const Signal& part, std::size_t start, float gain) {
    if (whole.size() < start + part.size()) whole.resize(start + part.size());
    for (std::size_t at = 0; at < part.size(); ++at) whole[start + at] += part[at] * gain;
}

/// The factor of frequency that an interval stands for.
inline double intervalOf(double semitones) {
    return std::exp2(semitones / 12);
}

}  // namespace ironlane::bake
