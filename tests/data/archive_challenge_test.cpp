/*
 * Checks the timed challenge on a simulated clock: when it opens and closes, what a new period
 * resets, how tickets come back, and which stages a period uses. Tests move the clock and then
 * call an update function, because the stored state changes on such calls and not by time passing.
 * Steps add up within a test, so each expected value depends on the checks before it.
 */
#include <climits>

#include "data/archive_test.h"
#include "platform/device/wall_clock.h"

namespace ironlane {
namespace {

using namespace Archive;
using testing::Pair;

/// Open for 100 s, closed for 900 s; five tickets that come back every 1000 s.
class ArchiveChallenge : public ArchiveTest {
protected:
    ArchiveChallenge() {
        tune(25, 100);
        tune(26, 900);
        tune(27, 5);
        tune(28, 1000);
        // The clock must be set before the first entry is logged, since that entry is later
        // measured against it. At 18:00 the next local midnight is 6 hours away.
        WallClock::simulate(startInstant, 6 * hour);  // 18:00 local time
        LogFirstEntryTime();
    }

    /// The time and the period at a check after that many seconds.
    static std::pair<int, int> checkAfter(int seconds) {
        WallClock::advance(seconds);
        std::pair<int, int> state;
        // The first value is the seconds until opening when positive, and minus the seconds left
        // when the challenge is open.
        UpdateOneLifePassActiveState(state.first, state.second);
        return state;
    }
};

TEST_F(ArchiveChallenge, FirstOpensAtALocalMidnightOnceEnoughLevelsArePassed) {
    tune(32, 1);
    tune(24, 2);
    EXPECT_THAT(checkAfter(0), Pair(INT_MAX, 0));
    AddPassLevelCount();
    // Six hours to midnight and one more day make 30 hours; with setting 24 at 1 the extra day
    // falls away.
    EXPECT_THAT(checkAfter(0), Pair(30 * hour, 0));
    tune(24, 1);
    EXPECT_THAT(checkAfter(0), Pair(6 * hour, 0));
    // The first period starts at this check, an hour after midnight, and not at midnight itself.
    // Ten seconds later 90 of the 100 are left. At 150 s the next opening is 1000 - 150 = 850 s
    // away, and at 1010 s period 1 has been open for 10 s.
    EXPECT_THAT(checkAfter(7 * hour), Pair(0, 0));
    EXPECT_THAT(checkAfter(10), Pair(-90, 0));
    EXPECT_THAT(checkAfter(140), Pair(850, 0));
    EXPECT_THAT(checkAfter(860), Pair(-90, 1));
}

TEST_F(ArchiveChallenge, OnlyANewPeriodResetsTheProgress) {
    checkAfter(0);
    SubOneLifePassTiaoZhanCount();
    SetOneLifePassCurIndexStart();
    AddOneLifePassCmpLevelCount();
    SubOneLifePassRebirthAdCount();

    // Setting the clock back a day gives the full 100 s again but keeps the period, so the
    // progress stays.
    EXPECT_THAT(checkAfter(-day), Pair(-100, 0)) << "the clock was set back";
    EXPECT_EQ(GetOneLifePassCmpLevelCount(), 1);
    EXPECT_EQ(GetOneLifePassRebirthAdCount(), 2);

    checkAfter(day + 1000);
    EXPECT_EQ(GetOneLifePassCmpLevelCount(), 0);
    EXPECT_FALSE(IsOneLifePassCurIndexStart());
    EXPECT_EQ(GetOneLifePassTiaoZhanCount(), 5);
    EXPECT_EQ(GetOneLifePassRebirthAdCount(), 3);
    // The total is not part of a period's progress and keeps the one attempt used.
    EXPECT_EQ(GetOneLifePassTotalTiaoZhanCount(), 1);
}

TEST_F(ArchiveChallenge, TicketsComeBackAndKeepThePartOfTheIntervalAlreadyRun) {
    tune(27, 6);
    EXPECT_EQ(UpdateOneLifePassAutoAddTiaoZhanCount(), -1);
    for (int used = 0; used < 3; ++used) SubOneLifePassTiaoZhanCount();
    // A clock set back never makes the wait longer than one interval.
    WallClock::advance(-200);
    EXPECT_EQ(UpdateOneLifePassAutoAddTiaoZhanCount(), 1000);
    WallClock::advance(2500);
    // The 2500 s count from the check after the clock was set back: two tickets return and 500 s
    // of the third interval have run. Counted from the original time it would be 2300 s, with 700
    // left to wait.
    EXPECT_EQ(UpdateOneLifePassAutoAddTiaoZhanCount(), 500);
    EXPECT_EQ(GetOneLifePassTiaoZhanCount(), 5);
    WallClock::advance(499);
    EXPECT_EQ(UpdateOneLifePassAutoAddTiaoZhanCount(), 1);
    WallClock::advance(day);
    EXPECT_EQ(UpdateOneLifePassAutoAddTiaoZhanCount(), -1);
    EXPECT_EQ(GetOneLifePassTiaoZhanCount(), 6);
}

TEST_F(ArchiveChallenge, PeriodsTakeTheGroupsOfNineStagesInTurn) {
    std::vector<std::pair<int, Columns>> stages, rewards;
    for (int row = 0; row < 18; ++row) {
        // Ids fall from 100 to 83 while the rewards count up, so sorting the stages by id would
        // give other rewards than table order does.
        stages.emplace_back(100 - row, Columns{{"rewardIds", IntList{row}}});
        rewards.emplace_back(row, Columns{});
    }
    setRows(configs().challengeSet, stages);
    setRows(configs().RewardItemSet, rewards);
    // After one passed level the second stage of the group is current: row 1 in the first group, 9
    // + 1 = 10 in the second, and period 2 returns to the first. The count must start again with
    // each period, or period 1 would give row 11.
    for (const auto& [period, row] : {std::pair{0, 1}, {1, 10}, {2, 1}}) {
        SetOneLifePassActiveIndex(period);
        AddOneLifePassCmpLevelCount();
        EXPECT_EQ(GetOneLifeCurLevelRewardCfg()->id(), row);
    }
}

}  // namespace
}  // namespace ironlane
