#pragma once

#include "framework/names/windows.h"

#include "platform/math/vector.h"

/// What the dice board tells its windows.
namespace ironlane::BoardMessage {

inline constexpr std::string_view Hud = WinResConfig::DaFuWengMainWindow.name;
inline constexpr int FlyCandies = 1;   ///< To the HUD, with `Candies`.
inline constexpr int FightResult = 1;  ///< Opens the window of a won or lost fight, with `Powers`.

struct Candies {
    int count = 0;
    Vector3 screenPoint;  ///< Where they set off, in pixels from the bottom left.
};

/// The combat powers of a fight.
struct Powers {
    int player = 0;
    int enemy = 0;
};

}  // namespace ironlane::BoardMessage
