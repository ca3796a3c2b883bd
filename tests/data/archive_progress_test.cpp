/*
 * Checks how progress moves through the saved game: item counts, the road of themes and levels,
 * stars and tiers, and the lines of bosses. The fixture adds small design tables to those of
 * ArchiveTest, and the cases drive the Archive functions, which share one store of values under
 * string keys. Results are read through getters, from the stored keys, or from the events and
 * analytics that the base fixture collects.
 */
#include <climits>

#include "data/archive_test.h"
#include "data/data_hooks.h"
#include "framework/event_id.h"

namespace ironlane {
namespace {

using namespace Archive;
using testing::ElementsAre;

/// Five themes of three levels, 11 to 53, that loop from the third; and two lines of bosses.
class ArchiveProgress : public ArchiveTest {
protected:
    ArchiveProgress() {
        std::vector<std::pair<int, Columns>> themes, levels;
        for (int theme = 1; theme <= 5; ++theme) {
            const IntList ids{theme * 10 + 1, theme * 10 + 2, theme * 10 + 3};
            themes.emplace_back(theme, Columns{{"levels", ids}});
            for (const int id : ids) levels.emplace_back(id, Columns{});
        }
        setRows(configs().ThemeSet, themes);
        setRows(configs().LevelSet, levels);
        setRows(configs().ThemeAllSet,
                {{1001, {{"androidInland", IntList{1, 2, 3, 4, 5}}}}, {1002, {{"androidInland", IntList{5, 4, 3}}}}});
        // With this constant at 2, the road goes back to index 2 of the order, theme 3, once theme
        // 5 is done.
        tune(2, 2);
        setRows(configs().bossSet, {{1, {}}, {2, {}}, {3, {}}});
        setRows(configs().bossSelectSet, {{1, {{"bossIds", IntList{1, 2, 3}}}}, {2, {{"bossIds", IntList{3, 1}}}}});
    }
};

TEST_F(ArchiveProgress, ItemCountsSaturateAtBothEnds) {
    // Each change starts from 10 coins. 10 - 15 stops at 0, and 10 - INT_MIN, which no int can
    // hold, stops at INT_MAX. Adding -50 leaves the 10 as it was.
    const struct {
        void (*change)(int, int);
        int by, result;
    } cases[] = {{AddItemCount, 5, 15}, {AddItemCount, INT_MAX, INT_MAX}, {AddItemCount, -50, 10},
                 {SubItemCount, 15, 0}, {SubItemCount, INT_MIN, INT_MAX}, {SetItemCount, -1, 0}};
    for (const auto& [change, by, result] : cases) {
        SetItemCount(ItemId::Coin, 10);
        change(ItemId::Coin, by);
        EXPECT_EQ(GetCoin(), result) << by;
    }
}

TEST_F(ArchiveProgress, AnItemChangeRaisesTheGeneralEventThenItsOwn) {
    listenTo({EventID::CoinChange, EventID::DiamondChange, EventID::HaveItemCountChange});
    AddCoin(1);
    SubDiamond(1);
    EXPECT_THAT(events, ElementsAre(INT_MIN, INT_MIN + 2, INT_MIN, INT_MIN + 1));
}

TEST_F(ArchiveProgress, TheBestGradeGoesByCharacterCode) {
    // 'A' is 65, 'B' 66 and 'S' 83, so A after B changes nothing. GetCar obtains the car, and a
    // repeat still counts its grade.
    const std::pair<std::string, std::string> steps[] = {{"B", "B"}, {"A", "B"}, {"S", "S"}, {"", "S"}};
    for (const auto& [obtained, best] : steps) {
        setColumns(*configs().CarSet.GetItem(car), {{"quality", obtained}});
        GetCar(car);
        EXPECT_EQ(GetCarMaxQuality(), best);
    }
}

TEST_F(ArchiveProgress, TheRoadRunsThroughAllThemesThenLoopsOverTheLaterOnes) {
    IntList played;
    // 25 runs are the 15 levels of the first pass, the nine of themes 3 to 5, and one more to show
    // the loop starting again at 31.
    for (int run = 0; run < 25; ++run) {
        played.push_back(GetCurLevelItem()->id());
        EXPECT_EQ(GetNextThemeItem()->id(), GetCurThemeItem()->id() == 5 ? 3 : GetCurThemeItem()->id() + 1);
        AddLevelIndex();
    }
    EXPECT_EQ(played, (IntList{11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43, 51, 52, 53,  //
                               31, 32, 33, 41, 42, 43, 51, 52, 53, 31}));
}

TEST_F(ArchiveProgress, APositionPastItsThemeCarriesOver) {
    // 7 is 3 + 3 + 1: two whole themes are used up, which leaves theme index 2 and level index 1.
    SetLevelIndex(7);
    EXPECT_EQ(GetCurLevelItem()->id(), 32);
    EXPECT_EQ(Get(themeIndexKey, -1), 2);
    EXPECT_EQ(Get(levelIndexInThemeKey, -1), 1);
}

TEST_F(ArchiveProgress, AShorterRemoteThemeOrderBringsThePositionIntoIt) {
    SetThemeIndex(4);
    global<DataHooks>().themeOrderId = [] { return 1002; };
    EXPECT_EQ(GetCurThemeItem()->id(), 3);
    // There is no row 7. Theme 5 is what index 4 gives in row 1001, so reading through the shorter
    // order did not overwrite the stored index.
    global<DataHooks>().themeOrderId = [] { return 7; };
    EXPECT_EQ(GetCurThemeItem()->id(), 5);
}

TEST_F(ArchiveProgress, MilestonesAreReportedOnce) {
    tune(40, IntList{2});
    tune(51, IntList{1});
    tune(52, IntList{2});
    for (int round = 0; round < 3; ++round) {
        AddPassLevelCount();
        AddTotalRewardAndInterstitialAdCount();
        AddBossLevel();
    }
    EXPECT_THAT(analytics, ElementsAre("gt_end_level 1", "event_put_ad_1", "event_put_level_2", "gt_end_level 2",
                                       "event_put_boss_2", "gt_end_level 3"));
}

TEST_F(ArchiveProgress, StarsBuyPromotionsUpToTheLastTier) {
    setRows(configs().rankSet,
            {{1, {{"toNextNeedStar", 10}}}, {2, {{"toNextNeedStar", 20}}}, {3, {{"toNextNeedStar", 30}}}});
    tune(47, 2);
    EXPECT_FALSE(IsBossOpen());
    listenTo({EventID::StarChange});
    // 45 - 10 - 20 leaves 15 stars after two promotions. Tiers count from 0, so 2 is the last one,
    // and 115 stars later buy nothing although its row asks for 30.
    AddStar(45);
    EXPECT_EQ(GetDuanWeiLevel(), 2);
    EXPECT_EQ(GetStar(), 15);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(IsBossOpen());
    AddStar(100);
    EXPECT_EQ(GetDuanWeiLevel(), 2);
    EXPECT_EQ(GetStar(), 115);
}

TEST_F(ArchiveProgress, EachBossLineKeepsItsOwnLevelAndStopsAtItsLastBoss) {
    for (int win = 0; win < 4; ++win) AddBossLevel();
    EXPECT_EQ(Get("bosslevel", 0), 2);
    EXPECT_EQ(GetBossTotalPassCount(), 4);
    SetSelectBoss(2);
    EXPECT_EQ(GetBossCfg()->id(), 3);
    AddBossLevel();
    EXPECT_EQ(Get("bosslevel2", 0), 1);
    EXPECT_EQ(GetBossCfg()->id(), 1);
}

TEST_F(ArchiveProgress, StoredValuesFarOutOfRangeReadAsUsableOnes) {
    setRows(configs().rankSet, {{1, {}}});
    // The car has one level of each kind and there is one rank, so 0 is the only level that fits.
    // INT_MAX also checks that counting one more level does not overflow.
    for (const int wild : {INT_MIN, -1, 9999, INT_MAX}) {
        SCOPED_TRACE(wild);
        for (const char* key :
             {themeIndexKey, levelIndexInThemeKey, "selectCar", "bosshostid", "car_level_11", "car_gl_level_11",
              "GetSelectBoss", "bosslevel", "duanwei_level", "TotalPassLevelCount"})
            Set(key, wild);
        EXPECT_TRUE(GetCurLevelItem());
        EXPECT_TRUE(GetNextThemeItem());
        EXPECT_TRUE(GetBossCfg());
        EXPECT_EQ(GetCurSelectCarId(), car);
        EXPECT_EQ(GetBossHostCarId(), car);
        EXPECT_EQ(GetCarLevel(car), 0);
        EXPECT_EQ(GetCarGaiLiangLevel(car), 0);
        EXPECT_EQ(GetDuanWeiLevel(), 0);
        AddPassLevelCount();
        EXPECT_GT(TotalPassLevelCount(), 0);
    }
}

}  // namespace
}  // namespace ironlane
