#pragma once

#include <array>

/// The road's cross-section, which the driving and the level bake both lay out by. x is metres to the right of the
/// middle of the road.
namespace ironlane::Road {

inline constexpr float halfWidth = 5.3f;  ///< Metres either side of the middle that a car may steer to.
inline constexpr float laneSpacing = 4;   ///< Metres between the middles of neighbouring lanes.
/// The middles of the three lanes, left to right.
inline constexpr std::array<float, 3> lanes{-laneSpacing, 0, laneSpacing};
/// Metres either side of the middle within which a prop may stand: the inner faces of the boundary walls.
inline constexpr float propReach = 6.5f;

}  // namespace ironlane::Road
