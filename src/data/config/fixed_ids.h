#pragma once

// Rows that the game names by their id.
namespace ironlane {

/// All other items are blueprint pieces.
namespace ItemId {
inline constexpr int Diamond = 1;
inline constexpr int Coin = 2;
inline constexpr int Die = 3;
inline constexpr int Candy = 4;
}  // namespace ItemId

/// Rows of `dafuwenGridSet`.
namespace GridId {
inline constexpr int Start = 1;
inline constexpr int BigBox = 2;
inline constexpr int Empty = 5;
inline constexpr int Enemy = 7;
}  // namespace GridId

inline constexpr int defaultThemeOrderId = 1001;
inline constexpr int firstBossLineId = 1;

inline constexpr int watchAdSlotCount = 3;  ///< In one day.
inline constexpr int boardGridCount = 28;
inline constexpr int boardBigBoxGrid = 15;
inline constexpr int challengeStageCount = 9;  ///< In one period.

}  // namespace ironlane
