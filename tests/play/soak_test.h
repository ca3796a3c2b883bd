#pragma once

#include "platform/math/random.h"
#include "play/rewards_test.h"

namespace ironlane {

/// Treats the game roughly. These tests are short by default; tests/soak sets `IRONLANE_SOAK_SEED`, which makes them
/// long and varies them.
class SoakTest : public RewardsTest {
protected:
    using Save = std::map<std::string, Json>;

    SoakTest();

    static int rounds(int brief, int thorough);

    /// A few cars, and every mode just opened, with its guide still to come.
    static Save midGameSave();
    /// Every car and mode, full pockets, and no guide left.
    static Save lateGameSave();

    /// Ends the game, and boots another on a save of its own.
    void bootAnew(const Save& save);
    /// Lets the monkey play. Whatever it does, the game logs no error and no count falls below zero.
    void monkey(int actions);
    /// The monkey plays on until the home screen is on top, with no ad to help it. Returns the actions that it took.
    int findWayHome();

    RandomGenerator random;

private:
    int savesUsed = 0;
};

}  // namespace ironlane
