/*
 * Follows single bullets from the player's gun and checks their speed, their hits over time and
 * their removal. Each test cruises with one weapon, places a rival as the target and waits for
 * nextShot, whose Ref turns false once the bullet is destroyed.
 */
#include "../race_test.h"
#include "battle/weapons/bullet.h"

namespace ironlane {
namespace {

class Bullets : public RaceTest {
protected:
    static constexpr int popgun = 201;
    static constexpr int rockets = 203;
    static constexpr int laser = 205;

    /// Runs until the player's gun has fired.
    Ref<Bullet> nextShot() const {
        const auto shot = [] { return level().object().componentInChildren<Bullet>(); };
        runUntil(shot, 4);
        // Looked up again after the wait, so an empty result means that no shot came within 4
        // seconds.
        return shot();
    }
};

TEST_F(Bullets, AStraightShotAddsTheCarsSpeedToItsOwn) {
    cruise(pip, {popgun});
    addRival({0, 0, 28});
    const Ref<Bullet> shot = nextShot();
    ASSERT_TRUE(shot);
    runFrames();
    const float from = shot->object().position().z;
    runSeconds(0.1f);
    EXPECT_NEAR((shot->object().position().z - from) / 0.1f,
                configs().BulletSet.GetItem(1)->speed() + speedOf(player()), 2);
}

TEST_F(Bullets, ABeamHurtsOnceForEachWholeIntervalOfItsLife) {
    for (int rate : frameRates) {
        framesPerSecond = rate;
        cruise(pip, {laser});
        // A life of 1.0 s with a hit each 0.2 s makes 5 hits. At 144 frames per second an interval
        // is 28.8 frames, so the count must not depend on intervals that end on a frame. The row
        // is changed after cruise(), which reloads the tables.
        setColumns(*configs().BulletSet.GetItem(5), {{"maxLifeTime", 1.0f}, {"lineBulletHurtInterval", 0.2f}});
        CarAI& rival = addRival({3, 0, 18});
        rival.AddMaxHP(100000);
        int hits = 0;
        rival.onGetHurt.add([&](float) { ++hits; });
        const Ref<Bullet> beam = nextShot();
        ASSERT_TRUE(runUntil([&] { return !beam; }, 1.1f));
        EXPECT_EQ(hits, 5) << rate;
    }
}

TEST_F(Bullets, MissilesAndBeamsGoWhenTheirTargetHasAndLeaveNothingBehind) {
    for (int weapon : {rockets, laser}) {
        cruise(pip, {weapon});
        CarAI& rival = addRival({3, 0, 25});
        const Ref<Bullet> shot = nextShot();
        ASSERT_TRUE(shot);
        rival.Death(DeathReason::Hazard);
        EXPECT_TRUE(runUntil([&] { return !shot; }, 1)) << weapon;
        runSeconds(0.5f);
        EXPECT_FALSE(level().object().componentInChildren<Bullet>());
        // The helper object that marks the target has to go as well as the bullet.
        EXPECT_FALSE(level().object().findDeep("bulletFollowTarget"));
    }
}

}  // namespace
}  // namespace ironlane
