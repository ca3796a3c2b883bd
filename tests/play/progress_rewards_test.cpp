/*
 * Plays the rank ladder, the season tasks and the windows that hand out rewards, and checks that a
 * reward is paid once and shown as it should be. The fixtures build on `RewardsTest`, whose
 * `coinsGained` returns the change since its last call, so a test may call it once just to set the
 * mark. Season tests rewrite the design tables after the boot and before the window opens, so that
 * sums and texts name the tasks. The `@n` in a path is a place on the screen, not an id.
 */
#include "play/rewards_test.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {
namespace {

class RankTiers : public RewardsTest {
protected:
    void openLadder() {
        openFromHome("duanweiBtn", "DuanWeiWindow");
        wait(1);
    }

    /// The path of a tier's cell; empty while its middle is out of view.
    std::string tier(int id) {
        // The view and the centres are both in root coordinates, so this holds however far the
        // list has scrolled. A cell cut by the edge still counts while its centre is inside.
        const auto& groups = *drive::widgetAt("DuanWeiWindow/content/allList").as<ui::Panel>();
        const Rect view = groups.boundsInRoot();
        for (ui::Widget* group : groups.children()) {
            for (ui::Widget* cell : group->as<ui::Panel>()->child<ui::Panel>("itemList")->children()) {
                if (*unbox<int>(cell->data) == id && view.contains(cell->centreInRoot())) return drive::pathOf(*cell);
            }
        }
        return {};
    }

    static float barHeight() { return drive::widgetAt("DuanWeiWindow/content/bar/barImage").height(); }
};

TEST_F(RankTiers, AReachedTierPaysOnce) {
    // The stored level is one below the tier that it reaches: 1 makes tier 2 claimable and leaves
    // tier 3 disabled.
    bootAtHome({{"duanwei_level", 1}, {"star_", 1}});
    // Sets the mark. `knownCoins` starts at 0, so the next sum would otherwise include the coins
    // that the player booted with.
    coinsGained();
    openLadder();
    // 336 + 120 + 56 = 512; the terms are whole numbers, so the float can be compared exactly.
    EXPECT_EQ(barHeight(), 2 * 168 + 120 + 168 / 3);
    EXPECT_FALSE(run("ui " + tier(3))["enabled"]);

    // A second payment would make this 600.
    doubleTap(tier(2));
    EXPECT_EQ(coinsGained(), 300);
    EXPECT_EQ(events("gt_get_coins").back().at("method"), "home_rank");

    // From here the claim has to come from the save. `knownCoins` outlives the restart, so the 0
    // below also covers the start-up.
    restart();
    dismissPopups();
    openLadder();
    EXPECT_TRUE(visible(tier(2) + "/rewardList/@0/get"));
    EXPECT_EQ(page(tier(1) + "/rewardList/@0", "canGet"), "true");
    tap(tier(2));
    EXPECT_EQ(coinsGained(), 0);
}

TEST_F(RankTiers, OpensOnTheGuideTierThenOnTheHighestThatWaits) {
    // Level 24 reaches tier 25, and yet the ladder first opens with tier 5 in view.
    bootAtHome({{"duanwei_level", 24}, {"guide_bossopen", 1}});
    openLadder();
    EXPECT_NE(tier(5), "");
    Archive::SetDuanWeiLevelGetRewardState(5, true);

    // The position is chosen on opening, so the window is closed and opened for each tier. Once 25
    // is claimed 24 is the highest that waits, and so on down to 6; tier 5 was claimed above.
    for (int id = 25; id > 5; --id) {
        back();
        openLadder();
        EXPECT_NE(tier(id), "") << id;
        Archive::SetDuanWeiLevelGetRewardState(id, true);
    }
}

/// Coins and diamonds fly to counters of their own, which stand in for the home screen's.
class FlightCounters : public RankTiers, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    /// Flies both, and names each title that a counter lies over.
    static StringList titlesCovered(const std::vector<const ui::Widget*>& titles) {
        UIManagerExtension::ShowRewards(RewardList{{ItemId::Coin, 300}, {ItemId::Diamond, 20}}, nullptr, "");
        StringList covered;
        for (const char* counter : {"ItemFlyWindow/coinBtn", "ItemFlyWindow/diamondBtn"}) {
            const Rect place = drive::widgetAt(counter).boundsInRoot();
            for (const ui::Widget* title : titles) {
                const Rect area = title->boundsInRoot();
                // Strict comparisons, so edges that merely touch are no overlap: a counter from 0
                // to 50 and a title from 50 to 90 are clear of each other.
                if (place.x < area.x + area.width && area.x < place.x + place.width && place.y < area.y + area.height &&
                    area.y < place.y + place.height)
                    covered.push_back(fmt::format("{} over {}", counter, drive::pathOf(*title)));
            }
        }
        return covered;
    }

    /// Until the pieces have landed and the counters are gone.
    void closeAfterFlight() {
        // Going back too early would meet the flight instead of the window below. Afterwards the
        // player is at home, where `openFromHome` starts.
        wait(2.5);
        back();
    }
};

TEST_P(FlightCounters, LeaveTheTitlesOfTheWindowsBelowClear) {
    // Has to precede the boot, because the game takes its options at the first command.
    std::tie(options.width, options.height) = GetParam();
    bootAtHome({{"duanwei_level", 1}});

    openLadder();
    ui::Widget& groups = drive::widgetAt("DuanWeiWindow/content/allList");
    std::vector<const ui::Widget*> titles{&drive::widgetAt("DuanWeiWindow/titleTxt")};
    for (ui::Widget* group : groups.as<ui::Panel>()->children()) {
        const ui::Widget& heading = *group->as<ui::Panel>()->child("titleBtn");
        const Rect area = heading.boundsInRoot(), view = groups.boundsInRoot();
        // Takes just the headings that are wholly inside the list's height. In a view from 100 to
        // 400, one from 380 to 420 is left out.
        if (area.y >= view.y && area.y + area.height <= view.y + view.height) titles.push_back(&heading);
    }
    EXPECT_THAT(titlesCovered(titles), testing::IsEmpty());
    closeAfterFlight();

    openFromHome("shengdanBtn", "ShengDanWindow");
    EXPECT_THAT(titlesCovered({&drive::widgetAt("ShengDanWindow/ribbon")}), testing::IsEmpty());
    closeAfterFlight();
}

// Width and height of the screen. The generated names, such as 180x320, keep to letters and
// digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Screen, FlightCounters,
                         testing::Values(std::pair(180, 320), std::pair(540, 1100), std::pair(180, 400)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

class Season : public RewardsTest {
protected:
    static std::string cell(int index) { return fmt::format("ShengDanWindow/itemList/@{}", index); }

    /// Task n pays n coins, so these tell the tasks apart.
    StringList rewardsInOrder() {
        StringList rewards;
        for (int index = 0; index < configs().shengdanSet.size(); ++index)
            rewards.push_back(text(cell(index) + "/rewardItem"));
        return rewards;
    }

    // Task ids count from 1 and double as reward ids, so there may be at most six tasks, one for
    // each reward row made here.
    void setTasks(const std::vector<std::pair<TaskType, int>>& tasks) {
        rewardCoinsOnly({1, 2, 3, 4, 5, 6});
        std::vector<std::pair<int, Columns>> rows;
        for (const auto& [type, count] : tasks) {
            const int id = static_cast<int>(rows.size()) + 1;
            const int desc = type == TaskType::CoinPurchase ? 3802 : 3801;
            rows.push_back({id, {{"taskType", type}, {"count", count}, {"rewardId", id}, {"desc", desc}}});
        }
        setRows(configs().shengdanSet, rows);
    }
};

TEST_F(Season, ProgressTasksAreClaimedOnceAndSorted) {
    // The player has 6 passed levels, one login and, after `AddTotalAdCount`, one ad. That
    // completes tasks 2, 4 and 5, while 1 (6 of 7) and 3 (1 of 2) stay open, hence the order 2, 4,
    // 5, 1, 3.
    const std::vector<std::pair<TaskType, int>> tasks{{TaskType::PassedLevels, 7},
                                                      {TaskType::PassedLevels, 6},
                                                      {TaskType::AdCount, 2},
                                                      {TaskType::DailyLogin, 1},
                                                      {TaskType::AdCount, 1}};
    bootAtHome();
    setTasks(tasks);
    Archive::AddTotalAdCount();
    coinsGained();

    openFromHome("shengdanBtn", "ShengDanWindow");
    EXPECT_EQ(rewardsInOrder(), (StringList{"2", "4", "5", "1", "3"}));
    // Place 3 holds task 1. The text has a no-break space before the goal, which an ordinary space
    // wouldn't match.
    EXPECT_EQ(text(cell(3) + "/descTxt"), "Levels won: 6 (goal\u00a07)");
    tap(cell(3) + "/getBtn");
    EXPECT_EQ(coinsGained(), 0);
    // Cells keep their places while the window is open, so place 1 is still task 4 after task 2
    // has been claimed.
    doubleTap(cell(0) + "/getBtn");
    doubleTap(cell(1) + "/getBtn");
    EXPECT_EQ(coinsGained(), 2 + 4);

    back();
    openFromHome("shengdanBtn", "ShengDanWindow");
    // Reopening sorts again: claimable 5, then the open 1 and 3, then the claimed 4 and 2.
    EXPECT_EQ(rewardsInOrder(), (StringList{"5", "1", "3", "4", "2"}));
    EXPECT_EQ(page(cell(4), "getOrBuy"), "cmp");
    tap(cell(0) + "/getBtn");
    EXPECT_EQ(coinsGained(), 5);

    restart();
    dismissPopups();
    // The same rows are set again before the window opens, so that the claims read from the save
    // meet the same tasks.
    setTasks(tasks);
    openFromHome("shengdanBtn", "ShengDanWindow");
    EXPECT_EQ(rewardsInOrder(), (StringList{"1", "3", "5", "4", "2"}));
}

TEST_F(Season, PurchasesTakeThePriceOnceOrSayWhatIsMissing) {
    bootAtHome();
    setTasks({{TaskType::CoinPurchase, 100}, {TaskType::DiamondPurchase, 10}, {TaskType::CoinPurchase, 100}});
    // 25 diamonds would pay for the 10-diamond task twice, so 15 left shows that the second click
    // was turned away, not that the money ran out. The coins go from 100 to 0, then up by the
    // rewards 1 and 2.
    Archive::SetItemCount(ItemId::Coin, 100);
    Archive::SetItemCount(ItemId::Diamond, 25);

    openFromHome("shengdanBtn", "ShengDanWindow");
    tap(cell(0) + "/buyBtn");
    doubleTap(cell(1) + "/buyBtn");
    EXPECT_EQ(Archive::GetCoin(), 1 + 2);
    EXPECT_EQ(Archive::GetDiamond(), 15);

    tap(cell(2) + "/buyBtn");
    EXPECT_TRUE(visible("TipsWindow/tipTxt"));
    // This index counts from 0, so it means the third task; the one with id 2 has just been
    // bought.
    EXPECT_FALSE(Archive::IsShengDanItemCmp(2));
    EXPECT_EQ(Archive::GetCoin(), 1 + 2);
}

TEST_F(Season, WhatACellSaysFollowsTheMoneyWhileTheWindowIsOpen) {
    bootAtHome();
    setTasks({{TaskType::PassedLevels, 5}, {TaskType::CoinPurchase, 100}});
    Archive::SetItemCount(ItemId::Coin, 99);
    const std::string purchase = cell(1);
    // Looks the button up at each call, so it sees the present state. Greyed isn't disabled: a tap
    // without enough money is still answered by a tip.
    const auto looksDisabled = [&] { return drive::widgetAt(purchase + "/buyBtn").greyed(); };

    openFromHome("shengdanBtn", "ShengDanWindow");
    EXPECT_EQ(text(purchase + "/descTxt"), "Buy for 100 coins (you have 99)");
    EXPECT_TRUE(looksDisabled());
    EXPECT_EQ(page(purchase, "enough"), "no");

    // Task 1 pays 1 coin, which lifts 99 to the price of 100. The cell has to change without the
    // window being reopened.
    tap(cell(0) + "/getBtn");
    EXPECT_EQ(Archive::GetCoin(), 100);
    EXPECT_EQ(text(purchase + "/descTxt"), "Buy for 100 coins (you have 100)");
    EXPECT_FALSE(looksDisabled());
    EXPECT_EQ(page(purchase, "enough"), "yes");
    EXPECT_EQ(page(cell(0), "getOrBuy"), "cmp");

    // 100 coins are spent and reward 2 comes in, which leaves 2.
    tap(purchase + "/buyBtn");
    EXPECT_EQ(Archive::GetCoin(), 2);
    EXPECT_EQ(page(purchase, "getOrBuy"), "cmp");
    EXPECT_EQ(page(cell(0), "getOrBuy"), "cmp");
}

class Granted : public RewardsTest {
protected:
    const RewardList fourRewards{{ItemId::Coin, 10}, {ItemId::Diamond, 20}, {ItemId::Die, 3}, {1102, 4}};

    static int prizesOut() { return drive::widgetAt("OpenBaoXiangWindow/prizes").as<ui::Panel>()->childCount(); }
};

TEST_F(Granted, TheBoxLetsItsRewardsOutOneByOne) {
    bootAtHome();
    UIManagerExtension::ShowRewardsUseBaoXiang(fourRewards, "");
    wait(1.6);
    EXPECT_EQ(prizesOut(), 0);
    wait(1.2);
    EXPECT_EQ(prizesOut(), 3);
    // One prize is still inside. Going back at this point must not close the window, whose
    // contents are read next.
    back();
    wait(1);
    EXPECT_EQ(text("OpenBaoXiangWindow/prizes/@3"), "4");
    EXPECT_EQ(run("ui OpenBaoXiangWindow/prizes/@3")["rect"], run("ui OpenBaoXiangWindow/itemList/@3")["rect"]);
    // No callback was passed, so no further box is offered.
    EXPECT_FALSE(visible("OpenBaoXiangWindow/againBtn"));
    tap("OpenBaoXiangWindow/okBtn");
    until("MainWindow");
}

TEST_F(Granted, AnotherBoxClosesTheWindowOnlyWhenAnAdIsReady) {
    bootAtHome();
    wait(2);
    int asked = 0;
    const auto openBox = [&] {
        UIManagerExtension::ShowRewardsUseBaoXiang(fourRewards, "", [&asked] { ++asked; });
        until("OpenBaoXiangWindow");
    };

    // The second click comes while the window is closing and must not ask again.
    openBox();
    doubleTap("OpenBaoXiangWindow/againBtn");
    EXPECT_EQ(top(), "MainWindow");
    EXPECT_EQ(asked, 1);

    // Without an ad the callback still runs, which makes 2, but the window stays.
    run("ads none");
    openBox();
    tap("OpenBaoXiangWindow/againBtn");
    EXPECT_EQ(top(), "OpenBaoXiangWindow");
    EXPECT_EQ(asked, 2);
}

TEST_F(Granted, TheGridClosesByItselfOrAtATouch) {
    bootAtHome();
    UIManagerExtension::ShowRewards(fourRewards, nullptr, "");
    // The two waits bracket the moment of closing, between 1.5 and 1.7 seconds after the call.
    wait(1.5);
    EXPECT_EQ(text("RewardWindow/itemList/@1"), "20");
    EXPECT_EQ(drive::widgetAt("RewardWindow/itemList").height(), 444);
    wait(0.2);
    EXPECT_EQ(top(), "MainWindow");

    UIManagerExtension::ShowRewards(fourRewards, nullptr, "");
    until("RewardWindow");
    // The touch comes as soon as the window has opened, and no wait follows, so the window can't
    // have closed by its own timer.
    run("press 0.1 0.1");
    run("lift");
    EXPECT_EQ(top(), "MainWindow");
}

}  // namespace
}  // namespace ironlane
