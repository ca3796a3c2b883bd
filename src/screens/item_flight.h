#pragma once

#include "platform/math/vector.h"
#include "screens/reward_item.h"

namespace ironlane {

namespace ui {
class Widget;
}

/// Where flying items come from, in units of the UI root.
struct FlightOrigin {
    Vector2 start;
    Vector2 spread{100};  ///< How far the pieces scatter to each side before they head for their counter.

    /// The centre of that widget, or of the screen when it is null.
    static FlightOrigin at(const ui::Widget* widget);
};

/// What "ItemFlyWindow" understands.
namespace ItemFlyMessage {
inline constexpr int Rewards = 1;  ///< With a `RewardFlight`.
inline constexpr int Dice = 2;     ///< With a `DiceFlight`.
}  // namespace ItemFlyMessage

struct RewardFlight {
    FlightOrigin origin;
    RewardList rewards;
};

struct DiceFlight {
    FlightOrigin origin;
    int count = 0;
};

}  // namespace ironlane
