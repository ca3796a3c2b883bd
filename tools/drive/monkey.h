#pragma once

#include <set>

#include "drive/rig.h"
#include "platform/math/random.h"

namespace ironlane::drive {

/// Does at random all that a player or a phone might. It has its own generator, so the game's is left alone.
class Monkey {
public:
    Monkey(Rig& rig, std::uint64_t seed) : rig(rig), random(seed) {}

    /// Returns the windows that it saw. The outcome of ads is left as it was.
    std::set<std::string> play(int actions);

private:
    void act();
    void tapButton();
    void tapAnywhere() { rig.tap(anyPoint()); }
    void swipe() { drag(1); }
    void drag(int longestSeconds);
    void pressBack() { rig.back(); }
    void wait() { rig.wait(random.range(0.2f, 2.5f)); }
    void leaveAndReturn();
    void jumpClock();
    void changeAds();
    Vector2 anyPoint();

    Rig& rig;
    RandomGenerator random;
};

}  // namespace ironlane::drive
