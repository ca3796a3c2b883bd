/*
 * Plays the boss fights and the challenge stages to the end to check that their difficulty suits
 * the player's car. A test boots with a number of wins, which sets the rivals' strength, may grow
 * a car to a chosen combat power, and then goes through the real windows. `fightBoss` and
 * `attemptChallenge` both start from the home screen and return to it, so they can be called in a
 * row.
 */
#include "data/archive.h"
#include "data/config/tuning.h"
#include "data/table_extension.h"
#include "play/career_test.h"

namespace ironlane {
namespace {

constexpr int pip = 101, brawler = 102, needle = 104, warden = 105, stomper = 106, glint = 107;

class SideModeBalance : public CareerTest {
protected:
    /// At the top rank tier, so that everything is open. The rivals' strength goes by `wins`.
    void bootAfter(int wins) {
        boot({{"TotalPassLevelCount", wins},
              {"duanwei_level", 24},
              {"guide_onelifepass", 1},
              {"guide_bossopen", 1},
              {"guide_dafuwengopen", 1}});
        goHome();
    }

    /// Gives the player that car, grown evenly until it just has that combat power.
    static void ownCar(int carId, int power) {
        const CarItem& car = *configs().CarSet.GetItem(carId);
        Archive::GetCar(carId);
        Archive::SetCurSelectCarId(carId);
        Archive::SetBossHostCarId(carId);
        // Stops at the first level that isn't below `power`; a car that is already stronger stays
        // as it is. The weapons follow at each level divisible by 3, so levels 4 and 5 change the
        // car alone and 6 upgrades its weapons too.
        while (TableExtension::GetCurZhanLi(car) < power) {
            // Keeps the next level inside the attribute table. A failed assertion leaves this
            // function but not the test that called it.
            ASSERT_LT(Archive::GetCarLevel(carId) + 1, std::ssize(car.attribute()))
                << carId << " never reaches " << power;
            Archive::AddCarLevel(carId);
            if (Archive::GetCarLevel(carId) % 3 > 0) continue;
            for (const int weapon : car.weaponIds()) Archive::SetPlayerWeaponUpgrade(carId, weapon);
        }
    }

    /// The next boss of the line at that place in the list.
    Outcome fightBoss(int line) {
        // `line` picks the row; which boss of that row comes next is up to the archive, and moves
        // on after a win.
        tap("MainWindow/BattlePage/bossBtn");
        until("BossSelectBossWindow");
        tap(fmt::format("BossSelectBossWindow/bossList/@{}/tiaozhanBtn", line));
        until("BossSelectHostCarWindow");
        tap("BossSelectHostCarWindow/playBtn");
        until("BossMainWindow");
        fmt::print("boss {}, ", Archive::GetBossCfg()->id());
        const Outcome outcome = drive();
        goHome();
        return outcome;
    }

    /// Spends one ticket, and returns the stages that it cleared.
    int attemptChallenge() {
        tap("MainWindow/BattlePage/oneLifePassBtn");
        until("OneLifePassInfoWindow");
        tap("OneLifePassInfoWindow/playBtn");
        int cleared = 0;
        // `cleared` is also the index of the stage being driven. It starts at 0 for each ticket,
        // so progress from an earlier attempt doesn't count.
        for (; cleared < challengeStageCount; ++cleared) {
            until("OneLifePassWindow");
            fmt::print("stage {}, ", Archive::GetOneLifePassStage(cleared).id());
            if (!drive().won) break;
            wait(4);
            tap(visible("OneLifePassEndWindow/endBtn") ? "OneLifePassEndWindow/endBtn"
                                                       : "OneLifePassEndWindow/end1Btn");
        }
        goHome();
        return cleared;
    }
};

TEST_F(SideModeBalance, EveryBossPutsUpAFightAndFallsToACarOfItsPower) {
    bootAfter(20);
    // A boss that is added to the tables needs an entry here, or `at` throws.
    const std::map<int, int> carByBoss{{1, pip}, {2, needle}, {3, warden}, {4, needle}, {5, stomper}, {6, glint}};
    for (int line = 0; const bossSelectItem& bosses : configs().bossSelectSet.getList()) {
        for (const int boss : bosses.bossIds()) {
            ownCar(carByBoss.at(boss), configs().bossSet.GetItem(boss)->power());
            const Outcome fight = fightBoss(line);
            // Has to stop the test: after a loss the same boss would come again, and the later
            // rounds would be judged by the wrong one.
            ASSERT_TRUE(fight.won) << "boss " << boss;
            EXPECT_THAT(fight.seconds, testing::AllOf(testing::Gt(15), testing::Lt(60))) << "boss " << boss;
        }
        ++line;
    }
}

TEST_F(SideModeBalance, TheLastBossOfEachLineBeatsANewCar) {
    bootAfter(20);
    for (int line = 0; const bossSelectItem& bosses : configs().bossSelectSet.getList()) {
        // Moves the line on to its last boss without fighting the others. The player keeps the car
        // from the boot.
        Archive::SetSelectBoss(bosses.id());
        while (Archive::GetBossCfg()->id() != bosses.bossIds().back()) Archive::AddBossLevel();
        EXPECT_FALSE(fightBoss(line++).won) << "boss " << bosses.bossIds().back();
    }
}

TEST_F(SideModeBalance, BothGroupsOfChallengeStagesAreClearedOnAFullSetOfTickets) {
    bootAfter(9);
    ownCar(brawler, 1500);
    for (const int firstStage : {1, 10}) {
        ASSERT_EQ(Archive::GetOneLifePassStage(0).id(), firstStage);
        int cleared = 0;
        // Tries again until one ticket clears the whole group or the tickets run out.
        for (int ticket = 0; ticket < Tuning::ChallengeTickets() && cleared < challengeStageCount; ++ticket)
            cleared = attemptChallenge();
        EXPECT_EQ(cleared, challengeStageCount) << "from stage " << firstStage;
        // One open and one closed period make a full cycle, after which the next group, from stage
        // 10, is on.
        run(fmt::format("clock {}", Tuning::ChallengeOpenSeconds() + Tuning::ChallengeClosedSeconds()));
        goHome();
    }
}

}  // namespace
}  // namespace ironlane
