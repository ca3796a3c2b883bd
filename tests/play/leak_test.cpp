/*
 * Repeats one piece of play many times and checks that object and timer counts return to the same
 * figures and that the heap hardly grows. A test passes a single visit as a callback to
 * `expectNoGrowth`, which runs some warm-up visits, measures, runs the longer series and measures
 * again. Both readings are taken in the same freshly loaded level, so what the visit itself had on
 * screen does not enter the comparison. The fixture's constructor has already booted a late save,
 * so the callbacks start from a running game.
 */
#include <malloc.h>

#include "framework/logic_scene_manager.h"
#include "framework/res_helper.h"
#include "play/soak_test.h"

namespace ironlane {
namespace {

class Leaks : public SoakTest {
protected:
    Leaks() {
        boot(lateGameSave());
        dismissPopups();
    }

    /// The first visits fill the caches and pools; the others must leave nothing behind.
    void expectNoGrowth(int warmUps, int visits, const std::function<void(int)>& visit) {
        constexpr double heapTolerance = 256 * 1024;
        const auto repeat = [&](int count) {
            for (int number = 0; number < count; ++number) {
                // The measured visits replay the seeds and numbers of the warm-ups, so they should
                // need little that is not cached yet: with 3 warm-ups, six visits get 0, 1, 2, 0,
                // 1, 2.
                Random::seed(number % warmUps);
                visit(number % warmUps);
                dismissPopups();
            }
            return measure();
        };
        const Figures before = repeat(warmUps);
        const Figures after = repeat(visits);
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_EQ(after.timers, before.timers);
        // The allowance covers the whole series, not one visit: over 50 visits, a steady loss of
        // 5243 bytes per visit is enough to fail.
        EXPECT_LT(after.heapBytes, before.heapBytes + heapTolerance);
        fmt::print("after {} visits: objects {} -> {}, timers {} -> {}, heap {:.0f} -> {:.0f} KB\n", visits,
                   before.objects, after.objects, before.timers, after.timers, before.heapBytes / 1024,
                   after.heapBytes / 1024);
    }

    // For visits that take no number; the two warm-ups differ by their seed alone.
    void expectNoGrowth(const std::function<void()>& visit) {
        expectNoGrowth(2, rounds(3, 50), [&](int) { visit(); });
    }

    static void loadLevel(int position) {
        Archive::SetThemeIndex(0);
        Archive::SetLevelIndex(position);
        // Comes after both indices are set, so that the id belongs to the level about to be
        // loaded.
        Archive::SetShowFunctionTip(Archive::GetCurLevelItem()->id());
        LogicSceneManager::Singleton().SendMessage(SceneMessage::LoadLevel);
    }

    void driveAndGiveUp(double seconds = 4) {
        run(fmt::format("autoplay {}", seconds));
        tap("BattleWindow/pauseBtn");
        until("PauseWindow");
        tap("PauseWindow/backToMainBtn");
    }

private:
    struct Figures {
        int objects;
        int timers;
        double heapBytes;  ///< Doesn't see the address sanitizer's heap, which has its own check.
    };

    Figures measure() {
        Random::seed(0);
        loadLevel(0);
        // This pool is as large as the noisiest moment so far, up to its limit.
        ResHelper::ClearAllAudio();
        wait(10);
        // The test's own list of events lives in the same heap and would be counted as growth.
        forgetEvents();
        const Json stats = run("stats");
        const auto heap = mallinfo2();
        // `uordblks` leaves out the large blocks that malloc maps separately, so `hblkhd` is
        // added.
        return {stats["objects"], stats["timers"], static_cast<double>(heap.uordblks + heap.hblkhd)};
    }
};

TEST_F(Leaks, LevelsLeaveNothingBehind) {
    const int levels = rounds(3, 30);
    expectNoGrowth(levels, rounds(6, 200), [&](int number) {
        // Spreads the visits over positions 0 to 29: 3 levels give 0, 10 and 20, and 30 levels
        // give each position once.
        loadLevel(number * 30 / levels);
        driveAndGiveUp();
    });
}

TEST_F(Leaks, TheGarageAndTheShopLeaveNothingBehind) {
    expectNoGrowth([this] {
        for (const char* button : {"carBtn", "CarsPage/carList/@1", "CarsPage/carList/@7", "shopBtn", "battleBtn"}) {
            tap(std::string("MainWindow/") + button);
            wait(1);
        }
    });
}

TEST_F(Leaks, BossFightsLeaveNothingBehind) {
    expectNoGrowth([this] {
        openFromHome("bossBtn", "BossSelectBossWindow");
        tap("BossSelectBossWindow/bossList/@0/tiaozhanBtn");
        until("BossSelectHostCarWindow");
        tap("BossSelectHostCarWindow/playBtn");
        until("BossMainWindow");
        driveAndGiveUp(1);
    });
}

TEST_F(Leaks, TheChallengeLeavesNothingBehind) {
    expectNoGrowth([this] {
        Archive::AddOneLifePassTiaoZhanCount(1);
        openFromHome("oneLifePassBtn", "OneLifePassInfoWindow");
        tap("OneLifePassInfoWindow/playBtn");
        until("OneLifePassWindow");
        driveAndGiveUp();
    });
}

TEST_F(Leaks, TheBoardLeavesNothingBehind) {
    Archive::SetGuideStepCmp("dafuwengshaizi");
    Archive::NotFirstRandomDaFuWeng();
    expectNoGrowth([this] {
        // Puts the token back on 1 in each visit, so that the check at the end shows that this
        // visit's throw moved it.
        Archive::SetDaFuWengHostLastGridIndex(1);
        Archive::RandomDaDuWengData();
        Archive::SetDaFuWengLevelId(1);
        // Nothing that the token can reach opens a window.
        for (int grid = 2; grid <= 7; ++grid) Archive::SetDaFuWengGridToEmptyGrid(grid);
        Archive::SetItemCount(ItemId::Candy, 0);
        openFromHome("dafuwenBtn", "DaFuWengMainWindow");
        wait(3);
        tap("DaFuWengMainWindow/saiziBtn");
        wait(8);
        EXPECT_GT(Archive::GetDaFuWengHostLastGridIndex(), 1);
    });
}

}  // namespace
}  // namespace ironlane
