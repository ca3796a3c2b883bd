/*
 * Gives names to the ids that callers pass to the sound and music functions; each must match a row
 * of the table, since an id without one plays nothing.
 */
#pragma once

/// Rows of the sound table.
namespace ironlane::Sound {

inline constexpr int Bump = 1001;
inline constexpr int Explosion = 1002;
inline constexpr int RobotDeath = 1005;
inline constexpr int Coins = 1006;
inline constexpr int Diamonds = 1007;
inline constexpr int Click = 1008;
inline constexpr int Boost = 1009;
inline constexpr int PickUp = 1010;
inline constexpr int Finish = 1011;
inline constexpr int Landing = 1012;
inline constexpr int Transform = 1015;
inline constexpr int HomeMusic = 2001;
inline constexpr int RunMusic = 2002;

}  // namespace ironlane::Sound
