#pragma once

#include "data/config/configs_manager.h"
#include "play/play_test.h"

namespace ironlane {

/// A player who sees no ads, lets the bot drive, and does all else through the buttons. Each run is printed, so the
/// output of these tests is the sheet to tune `content/tables` by; `--gtest_random_seed=N` plays other races.
class CareerTest : public PlayTest {
protected:
    /// How a run ended.
    struct Outcome {
        bool won;
        int deathReason;  ///< 0 after a win.
        float health;     ///< Share left.
        float seconds;
    };

    void SetUp() override;

    /// Lets the bot drive the level that is waiting, and leaves the result on screen.
    Outcome drive();
    /// Follows guides, turns down offers and takes results, until nothing covers the home screen.
    void goHome();

    void claimRankRewards();
    /// Builds what can be built, spends everything on the best-graded car, and picks the strongest for the road.
    void visitGarage();

private:
    void leaveTopWindow();
    void selectCar(int carId);
    void improve(const CarItem& car);
    /// Buys the cheapest level-up or weapon level; false when none is affordable.
    bool buyCheapestUpgrade(const CarItem& car);
};

}  // namespace ironlane
