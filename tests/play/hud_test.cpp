/*
 * Wrecks the player's car in its robot form, revives it by an ad and checks that the HUD shows the
 * new car's rank and form.
 */
#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "play/play_test.h"

namespace ironlane {
namespace {

using Hud = PlayTest;

TEST_F(Hud, ShowsTheRevivedCarsOwnRankAndForm) {
    boot();
    run("autoplay 1");
    LevelRuntime& level = *LevelRuntime::Singleton();
    level.host->setEnergy(1000);
    run("autoplay 0.1");
    level.host->setEnergy(1);
    ASSERT_NE(text("BattleWindow/selfRank/rankTxt"), "1");
    ASSERT_EQ(page("BattleWindow/energyProgress", "isRobot"), "true");
    wait(0.02);
    level.host->Death(DeathReason::Hazard);
    until("FailWindow");
    // Runs over a copy, as destroying a rival may change level.cars. With no rivals left, the
    // revived car has to rank first.
    for (const Actor* rival : std::vector(level.cars)) rival->object().destroyNow();

    tap("FailWindow/adBtn");
    sitThroughAd();
    EXPECT_THAT(Log::takeErrors(), testing::ElementsAre("Rebirth 1"));
    EXPECT_EQ(text("BattleWindow/selfRank/rankTxt"), "1");
    EXPECT_EQ(page("BattleWindow/energyProgress", "isRobot"), "false");
}

}  // namespace
}  // namespace ironlane
