#pragma once

#include <array>

#include "platform/math/vector.h"

namespace ironlane {

/// How the HUD's damage numbers move and how large they are drawn. Hits come in bursts on one car, so each
/// number leaves the point where it appears on a path of its own, and a hit well above the usual ones is larger.
class HurtNumbers {
public:
    struct Look {
        Vector2 travel;    ///< UI units (y runs down) that the number covers over its life.
        float scale = 1;   ///< Of the whole number.
        bool big = false;  ///< Well above the usual hit on that side.
    };

    /// The look of the next number: `damage` dealt, to the player's car or to another.
    Look next(int damage, bool onHost);

private:
    int shown = 0;                 ///< Numbers handed out so far, which picks the path.
    std::array<float, 2> usual{};  ///< Running mean of the hits on other cars and on the player's; 0 before the first.
};

}  // namespace ironlane
