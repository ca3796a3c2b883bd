#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace ironlane {

/// The value at `place`, 0..1, among stops that are spread evenly; `fallback` when there are none.
template <class T>
T sampleGradient(const std::vector<T>& stops, float place, T fallback) {
    if (stops.empty()) return fallback;
    const float scaled = clamp01(place) * static_cast<float>(stops.size() - 1);
    const auto low = static_cast<std::size_t>(toInt(scaled));
    return lerp(stops[low], stops[std::min(low + 1, stops.size() - 1)], scaled - static_cast<float>(low));
}

}  // namespace ironlane
