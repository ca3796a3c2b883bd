#include "modes/run/hurt_numbers.h"

#include <cmath>

namespace ironlane {
namespace {

// Five sideways lanes against three heights: fifteen numbers in a row take different paths, and the first goes
// straight up.
constexpr std::array<float, 5> lanes{0, 1, -1, 0.55f, -0.55f};
constexpr std::array<float, 3> rises{240, 310, 170};  ///< UI units.
constexpr float laneWidth = 190;                      ///< UI units sideways for a whole lane.
constexpr float bigRatio = 1.5f;                      ///< Of the usual hit, from which a hit counts as big.
constexpr float smallest = 0.85f, largest = 1.6f;
constexpr float memory = 0.25f;  ///< Weight of each new hit in the running mean.

}  // namespace

HurtNumbers::Look HurtNumbers::next(int damage, bool onHost) {
    Look look;
    look.travel = {lanes[shown % lanes.size()] * laneWidth, -rises[shown % rises.size()]};
    ++shown;

    float& mean = usual[onHost ? 1 : 0];
    const float hit = std::max(static_cast<float>(damage), 1.0f);
    if (mean <= 0) mean = hit;
    const float ratio = hit / mean;
    look.scale = clamp(std::sqrt(ratio), smallest, largest);
    look.big = ratio >= bigRatio;
    mean += (hit - mean) * memory;
    return look;
}

}  // namespace ironlane
