/*
 * Checks when a red point shows the player that something can be claimed or upgraded. The fixture
 * gives the one car a price in pieces, four levels and two modifications. Cases change the archive
 * step by step and ask the filter after each change. The filter answers from the stored state and
 * the design tables, so no refresh is needed in between.
 */
#include "data/red_point_data_filter.h"

#include "data/archive_test.h"

namespace ironlane {
namespace {

using namespace Archive;
using namespace RedPointDataFilter;

class RedPoints : public ArchiveTest {
protected:
    static constexpr int piece = 50;

    RedPoints() {
        // A level-up is priced by the row it leads to: from level 0 that is row 2 with 100 coins,
        // and from level 1 row 3, a big one. A modification is priced by the row the car is on.
        setColumns(*configs().CarSet.GetItem(car), {{"suiPianId", piece},
                                                    {"unlockSuiPianCount", 10},
                                                    {"attribute", IntList{1, 2, 3, 2}},
                                                    {"gailiangIds", IntList{1, 2}}});
        setRows(configs().CarAttributeSet, {{1, {}}, {2, {{"upgradeCoinCost", 100}}}, {3, {{"bigBaoYang", true}}}});
        setRows(configs().CarRemouldSet, {{1, {{"remouldCostNum", 12}}}, {2, {}}});
    }
};

TEST_F(RedPoints, PiecesFirstMergeACarAndThenModifyIt) {
    SetItemCount(piece, 9);
    EXPECT_FALSE(HaveAllCarRedPoint());
    SetItemCount(piece, 10);
    EXPECT_TRUE(HaveCarMergerBySuiPian());
    GetCar(car);
    // The car is owned now and the 10 pieces are still there, but the modification costs 12.
    EXPECT_FALSE(HaveAllCarRedPoint());
    SetItemCount(piece, 12);
    EXPECT_TRUE(IsCarCanGaiLiang(car));
    AddCarGaiLiangLevel(car);
    EXPECT_FALSE(HaveAllCarRedPoint());
}

TEST_F(RedPoints, OnlyAnAffordableOrdinaryLevelUpShows) {
    AddCoin(100);
    EXPECT_FALSE(IsCarCanBaoYang(car)) << "not owned";
    GetCar(car);
    // The coins are not spent by AddCarLevel, so they do not explain the changes. Level 1 leads to
    // a big level-up and level 3 is the last.
    for (const bool shows : {true, false, true, false}) {
        EXPECT_EQ(HaveAllCarRedPoint(), shows) << "at level " << GetCarLevel(car);
        AddCarLevel(car);
    }
    Set("car_level_11", 0);
    SubCoin(1);
    EXPECT_FALSE(IsCarCanBaoYang(car));
}

TEST_F(RedPoints, EveryReachedTierButTheFirstShowsUntilTaken) {
    setRows(configs().rankSet, {{1, {{"toNextNeedStar", 1}}}, {2, {{"toNextNeedStar", 1}}}, {3, {}}});
    EXPECT_FALSE(NeepTipDuanWeiReward());
    AddStar(1);
    EXPECT_TRUE(NeepTipDuanWeiReward());
    // The state goes by rank row 2, while the level counted from 0 is 1.
    SetDuanWeiLevelGetRewardState(2, true);
    EXPECT_FALSE(NeepTipDuanWeiReward());
}

TEST_F(RedPoints, WatchAdSlotsRotateWithTheLoginDay) {
    EXPECT_FALSE(HaveWatchAdReward()) << "an empty table";
    std::vector<std::pair<int, Columns>> rows;
    for (int row = 0; row < 7; ++row) rows.emplace_back(row, Columns{{"adCount", row + 1}});
    setRows(configs().watchAdRewardSet, rows);
    Set("loginDay", 2);  // Rows 6, 0 and 1.
    EXPECT_FALSE(HaveWatchAdReward());
    // Row 0 needs one ad, row 1 two and row 6 seven, so one ad reaches only row 0.
    AddDayAdCount();
    EXPECT_TRUE(HaveWatchAdReward());
    // The 1 is the place among the three slots, where row 0 stands, and not a row id.
    GetWatchAdReward(1);
    EXPECT_FALSE(HaveWatchAdReward());
}

TEST_F(RedPoints, SeasonalTasksShowByProgressButPurchasesNever) {
    using enum TaskType;
    const std::tuple<TaskType, void (*)(), bool> cases[] = {{PassedLevels, AddPassLevelCount, true},
                                                            {AdCount, AddTotalAdCount, true},
                                                            {DailyLogin, AddLoginDay, true},
                                                            {CoinPurchase, [] { AddCoin(1); }, false},
                                                            {DiamondPurchase, [] { AddDiamond(1); }, false}};
    for (const auto& [type, progress, shows] : cases) {
        setRows(configs().shengdanSet, {{40, {{"taskType", type}, {"count", 1}}}});
        EXPECT_FALSE(HaveShengDanReward());
        progress();
        EXPECT_EQ(HaveShengDanReward(), shows);
    }
    setRows(configs().shengdanSet, {{40, {{"taskType", DailyLogin}}}});
    // The task is named by its place in the table, 0, and not by its id 40.
    SetShengDanItemCmp(0);
    EXPECT_FALSE(HaveShengDanReward());
}

}  // namespace
}  // namespace ironlane
