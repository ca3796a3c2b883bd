#pragma once

#include "framework/names/windows.h"

#include <utility>

#include "platform/scene/object.h"

namespace ironlane {

class Actor;

/// The messages of the run's HUD.
namespace BattleMessage {
inline constexpr std::string_view Window = WinResConfig::BattleWindow.name;

inline constexpr int WaitForTouch = 1;
inline constexpr int RunStarted = 2;
inline constexpr int Damage = 3;        ///< With a `Hit`.
inline constexpr int EnergyFlight = 4;  ///< With the `Vector3` in the world that it starts from.
inline constexpr int LevelType = 5;     ///< With the page's name, a `std::string`.

/// Who was hurt, and by how much.
using Hit = std::pair<Ref<Actor>, int>;
}  // namespace BattleMessage

}  // namespace ironlane
