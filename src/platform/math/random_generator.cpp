/*
 * Steps a 64-bit counter, mixes its bits and scales the result to a range.
 */
#include "platform/math/random.h"

namespace ironlane {

std::uint64_t RandomGenerator::next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomGenerator::range(int low, int high) {
    // The span of two ints can exceed an int. Crossed bounds count down: 5 to 2 gives 5, 4 or 3.
    const std::int64_t span = std::int64_t(high) - low;
    // Avoids a remainder by 0 and draws nothing from the sequence.
    if (span == 0) return low;
    const auto step = static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(span < 0 ? -span : span));
    return static_cast<int>(span < 0 ? low - step : low + step);
}

float RandomGenerator::range(float low, float high) {
    constexpr double steps = (1 << 24) - 1;
    // The top 24 bits run from 0 to 16777215, and dividing by that maximum reaches both bounds.
    return static_cast<float>(low + (double(high) - low) * (static_cast<double>(next() >> 40) / steps));
}

}  // namespace ironlane
