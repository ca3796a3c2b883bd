/*
 * Drives the road of levels to see that it is neither a wall nor a stroll, with and without
 * upgrades. playLevel() repeats a level through drive() and goHome(), and after each race it may
 * claim rewards and spend in the garage. Progress lives in Archive, so a win is what leads to the
 * next level; the test without steering wins nothing and moves the index itself.
 */
#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "data/archive.h"
#include "framework/logic_scene_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/garage/weapon_upgrade.h"
#include "play/career_test.h"

namespace ironlane {
namespace {

constexpr int levelCount = 30;
constexpr int mostTries = 5;

class Campaign : public CareerTest {
protected:
    void startNewGame() {
        boot();
        goHome();
    }

    /// Tries the current level until it is won, or `mostTries` are spent.
    std::vector<Outcome> playLevel(bool withUpgrades) {
        std::vector<Outcome> tries;
        do {
            tries.push_back(drive());
            goHome();
            // In a do-while loop, continue still goes through the condition, so the limit on tries
            // holds without upgrades too.
            if (!withUpgrades) continue;
            // Also done after a win, so that the next level starts with what this one paid.
            claimRankRewards();
            visitGarage();
        } while (!tries.back().won && tries.size() < mostTries);
        return tries;
    }
};

TEST_F(Campaign, IsWonWithoutAdsBySpendingWhatItPays) {
    startNewGame();
    std::map<std::string, int> openedAfter;
    float lowestHealthAtTheEnd = 1;
    // The extra round is the first after the wrap, which leaves the second level of the road
    // current at the end.
    for (int number = 1; number <= levelCount + 1; ++number) {
        const std::vector<Outcome> tries = playLevel(true);
        ASSERT_TRUE(tries.back().won) << "level " << number << " is a wall";
        EXPECT_TRUE(number > 3 || tries.size() == 1) << "level " << number << " must be won at once";
        // The first try counts, as a later one would follow more upgrades; a first try in which
        // the car was destroyed enters as 0.
        if (number > 24 && number <= levelCount)
            lowestHealthAtTheEnd = std::min(lowestHealthAtTheEnd, tries.front().health);
        for (const char* mode : {"dafuwenBtn", "oneLifePassBtn", "bossBtn"}) {
            // emplace keeps the first number, so the map tells after which level each button came
            // into view.
            if (visible(fmt::format("MainWindow/BattlePage/{}", mode))) openedAfter.emplace(mode, number);
        }
    }
    EXPECT_LT(lowestHealthAtTheEnd, 0.5f) << "the last theme is a stroll";
    EXPECT_EQ(Archive::GetTotalRewardAndInterstitialAdCount(), 0);
    EXPECT_EQ(Archive::GetCurLevelItem()->id(), 202) << "the road wraps round to the desert";

    EXPECT_GT(openedAfter.at("dafuwenBtn"), 3);
    EXPECT_GT(openedAfter.at("oneLifePassBtn"), openedAfter.at("dafuwenBtn"));
    EXPECT_GT(openedAfter.at("bossBtn"), openedAfter.at("oneLifePassBtn"));
    EXPECT_LT(openedAfter.at("bossBtn"), 15);
}

TEST_F(Campaign, StopsAPlayerWhoNeverUpgrades) {
    startNewGame();
    int passed = 0;
    while (passed < levelCount && playLevel(false).back().won) ++passed;
    EXPECT_GE(passed, 6) << "the first theme asks for no upgrades";
    EXPECT_LT(passed, 21) << "the late themes need a better car";
}

// Speed lengthens every jump and shortens the time between hazards, and the rivals go on growing after the wrap.
TEST_F(Campaign, LeavesRoomForTheFastestCarAmongTheStrongestRivals) {
    constexpr int sunfang = 108;
    startNewGame();
    Archive::SetTotalPassLevelCount(100);
    Archive::Set("FirstTryOut", 1);
    Archive::GetCar(sunfang);
    Archive::SetCurSelectCarId(sunfang);
    const CarItem& car = *configs().CarSet.GetItem(sunfang);
    for (std::size_t level = 1; level < car.attribute().size(); ++level) Archive::AddCarLevel(sunfang);
    for (std::size_t level = 1; level < car.gailiangIds().size(); ++level) Archive::AddCarGaiLiangLevel(sunfang);
    for (const int weapon : car.weaponIds()) {
        while (!WeaponUpgrade(car, *configs().WeaponSet.GetItem(weapon)).isAtTop())
            Archive::SetPlayerWeaponUpgrade(sunfang, weapon);
    }
    LogicSceneManager::Singleton().SendMessage(SceneMessage::ReStart);
    goHome();
    for (int number = 1; number <= levelCount; ++number)
        ASSERT_TRUE(playLevel(false).back().won) << "level " << number << " is a wall";
}

TEST_F(Campaign, FromTheFourthLevelOnNoRaceIsWonWithoutSteering) {
    boot({{"FirstTryOut", 1}});
    Archive::SetLevelIndex(3);  // The rivals stay at their weakest, so that it is the hazards that decide.
    // The index moves on in the loop header because no race here is meant to be won; it also does
    // so when a level is skipped.
    for (int number = 4; number <= levelCount; ++number, Archive::AddLevelIndex()) {
        if (Archive::GetCurLevelItem()->type() == LevelType::DiamondReward) continue;
        for (const float lane : {-5.3f, -3.0f, 0.0f, 3.0f, 5.3f}) {
            LogicSceneManager::Singleton().SendMessage(SceneMessage::ReStart);
            goHome();
            run("press 0.5 0.6");
            const LevelRuntime& level = *LevelRuntime::Singleton();
            // Runs while waiting, to keep the car on its lane. The wait ends when the car is gone
            // or has 98 % of the road behind it.
            const auto holdLane = [&] {
                if (level.host) level.host->setTargetX(lane);
                return !level.host || level.gameProgress > 0.98f;
            };
            // A car may also spend all its time behind a lorry.
            const bool isOver = driver().rig.waitUntil(holdLane, 70);
            // Failing takes both: the wait ended in time and the car is still there. A wreck or a
            // timeout passes.
            EXPECT_FALSE(isOver && level.host) << "level " << level.levelCfg->id() << " is open at x = " << lane;
            run("lift");
            UIManager::Singleton().Close("BattleWindow");
        }
    }
}

}  // namespace
}  // namespace ironlane
