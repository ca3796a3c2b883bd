/*
 * Checks three rewards that come with time: the daily sign-in, the slots for watched ads, and the
 * pay for time away. Each test moves the game clock, takes a reward through its window and
 * compares the coins gained. The first two replace table rows with known amounts, while the
 * offline test relies on the tables as they are. Reading coinsGained also starts a new count, so a
 * bare call before a step discards what came earlier.
 */
#include "play/rewards_test.h"

namespace ironlane {
namespace {

using Sign = RewardsTest;
using WatchAd = RewardsTest;
using Offline = RewardsTest;

TEST_F(Sign, PaysEachDayOnceAndRepeatsTheLastWeek) {
    bootAtHome();
    IntList amounts;
    std::vector<std::pair<int, Columns>> days;
    for (int id = 1; id <= 14; ++id) {
        // The same number serves as reward id and as coin amount, so the coins paid tell which row
        // was used.
        amounts.push_back(id * 100);
        days.push_back({id, {{"rewardIds", IntList{id * 100}}}});
    }
    rewardCoinsOnly(amounts);
    setRows(configs().signinSet, days);
    coinsGained();

    for (int signedDays = 0; signedDays < 16; ++signedDays) {
        SCOPED_TRACE(signedDays);
        const std::string today = fmt::format("SignWindow/itemList/@{}", signedDays % 7);
        // Days past the 14 rows repeat rows 8 to 14: with 14 days signed the row is 8, with 15 it
        // is 9. The window shows seven entries, so these are slots 0 and 1.
        const int row = signedDays < 14 ? signedDays + 1 : signedDays - 6;
        // Days 1, 4, 7, 10 and 13 of the loop take the doubled reward; the last of them uses row
        // 14 and pays 2800.
        const bool doubled = signedDays % 3 == 1;

        openFromHome("signBtn", "SignWindow");
        EXPECT_EQ(page(today, "get"), "canGet");
        doubled ? tap("SignWindow/doubleBtn") : doubleTap("SignWindow/getBtn");
        if (doubled) sitThroughAd();
        until("MainWindow");
        EXPECT_EQ(coinsGained(), row * 100 * (doubled ? 2 : 1));
        EXPECT_EQ(Archive::GetSignDayCount(), signedDays + 1);

        run(fmt::format("clock {}", day));
        // Asks for the change of day directly after the clock has moved, so the next round finds a
        // new day to sign.
        Archive::CheckCrossDay();
        wait(0.3);
    }
    EXPECT_EQ(events("gt_get_coins").back().at("method"), "signIn");
}

TEST_F(Sign, ASkippedAdPaysNothingAndARestartDoesNotPayAgain) {
    boot({{"TotalPassLevelCount", 6}});
    until("SignWindow");
    coinsGained();
    // A skipped ad must leave the window open with the reward unpaid, so that the plain button can
    // still pay it.
    run("ads skip");
    tap("SignWindow/doubleBtn");
    sitThroughAd();
    EXPECT_EQ(top(), "SignWindow");
    EXPECT_EQ(coinsGained(), 0);

    tap("SignWindow/getBtn");
    EXPECT_GT(coinsGained(), 0);
    restart();
    // Drops the events from before, when doubling was still on offer; after the restart it must
    // not be offered again.
    forgetEvents();
    openFromHome("signBtn", "SignWindow");
    EXPECT_EQ(page("SignWindow/itemList/@0", "get"), "have");
    EXPECT_EQ(page("SignWindow/itemList/@1", "get"), "future");
    EXPECT_FALSE(visible("SignWindow/getBtn"));
    EXPECT_TRUE(events("ad_button_show").empty());
}

TEST_F(WatchAd, SlotsPayOnceAndMoveOnWithTheDay) {
    bootAtHome();
    rewardCoinsOnly({1, 2, 3, 4, 5, 6});
    std::vector<std::pair<int, Columns>> rows;
    // Two groups of three slots, each with goals of 0, 1 and 2 ads. The first day shows rows 4 to
    // 6, so slot 1 pays 5; the next day wraps to rows 1 to 3, and slot 0 pays 1.
    for (int id = 1; id <= 6; ++id) rows.push_back({id, {{"adCount", (id - 1) % 3}, {"rewardIds", IntList{id}}}});
    setRows(configs().watchAdRewardSet, rows);
    // One ad counted today reaches the goals 0 and 1 but not 2.
    Archive::AddDayAdCount();
    coinsGained();
    const auto slot = [](int index) { return fmt::format("WatchAdRewardWindow/itemList/@{}", index); };
    const auto states = [&] { return StringList{page(slot(0), "get"), page(slot(1), "get"), page(slot(2), "get")}; };

    openFromHome("watchAdRewardBtn", "WatchAdRewardWindow");
    EXPECT_EQ(states(), (StringList{"canGet", "canGet", "future"}));
    // Ads past a slot's goal read as that goal reached.
    EXPECT_EQ(text(slot(0) + "/descTxt"), "Watch ads (0/0)");
    EXPECT_EQ(text(slot(1) + "/descTxt"), "Watch ads (1/1)");
    EXPECT_EQ(text(slot(2) + "/descTxt"), "Watch ads (1/2)");
    doubleTap(slot(1) + "/getBtn");
    EXPECT_EQ(coinsGained(), 5);
    back();
    openFromHome("watchAdRewardBtn", "WatchAdRewardWindow");
    EXPECT_EQ(states(), (StringList{"canGet", "have", "future"}));
    EXPECT_TRUE(visible(slot(1) + "/itemList/@0/getImage"));
    back();

    run(fmt::format("clock {}", day));
    Archive::CheckCrossDay();
    dismissPopups();
    openFromHome("watchAdRewardBtn", "WatchAdRewardWindow");
    // Slot 1 is out of reach again, because the ad count starts anew with the day.
    EXPECT_EQ(states(), (StringList{"canGet", "future", "future"}));
    tap(slot(0) + "/getBtn");
    EXPECT_EQ(coinsGained(), 1);

    restart();
    dismissPopups();
    openFromHome("watchAdRewardBtn", "WatchAdRewardWindow");
    EXPECT_EQ(page(slot(0), "get"), "have");
}

TEST_F(Offline, PaysByTheMinuteForUpToADay) {
    struct Case {
        int minutes;
        std::string button;
        int coins;
    };
    boot({{"TotalPassLevelCount", 2}});
    const auto leaveFor = [&](int minutes) {
        until("MainWindow");
        // Discards earlier coins before the game loses focus; the clock then moves while it is in
        // the background.
        coinsGained();
        run("focus off");
        run(fmt::format("clock {}", minutes * 60));
        run("focus on");
        wait(1);
    };

    // Four minutes are too short for an offer, while five, the first case below, bring one.
    leaveFor(4);
    EXPECT_EQ(top(), "MainWindow");

    // The amounts fit 500 coins plus 2 a minute, with at most 1440 minutes paid: 5 minutes give
    // 510, and 3000 give 500 + 2880 = 3380. The ad button pays five times as much.
    for (const Case& away :
         {Case{5, "closeBtn", 510}, {5, "doubleBtn", 2550}, {3000, "closeBtn", 3380}, {3000, "doubleBtn", 16900}}) {
        leaveFor(away.minutes);
        // The text names the full time away, even where the pay is capped.
        EXPECT_THAT(text("OfflineRewardWindow/descTxt"), testing::HasSubstr(fmt::format(" {} ", away.minutes)));
        doubleTap("OfflineRewardWindow/" + away.button);
        sitThroughAd();
        EXPECT_EQ(coinsGained(), away.coins);
        EXPECT_LE(Archive::GetOfflineMinutes(), 1) << "a start after a crash would pay again";
    }

    leaveFor(60);
    run("ads fail");
    tap("OfflineRewardWindow/doubleBtn");
    sitThroughAd();
    EXPECT_EQ(top(), "OfflineRewardWindow");
    // Leaving by the back key forfeits the pay, unlike closeBtn.
    back();
    until("MainWindow");
    EXPECT_EQ(coinsGained(), 0);

    leaveFor(60);
    // Restarts right after the tap. The 620 coins, 500 + 2 * 60, must arrive exactly once, and
    // nothing of the forfeited hour before may be added.
    run("tap OfflineRewardWindow/getBtn");
    restart();
    wait(1);
    EXPECT_EQ(top(), "MainWindow");
    EXPECT_EQ(coinsGained(), 620);
}

}  // namespace
}  // namespace ironlane
