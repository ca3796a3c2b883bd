/*
 * Plays the one-life challenge through its windows and checks tickets, stage rewards, revives and
 * the times at which it opens and closes. The usual path is bootVeteran, openInfo, play, then
 * clearStage or giveUp, and each step needs the window that the one before it leaves open. Input
 * goes through buttons and driver commands, while tickets and cleared stages are read from
 * Archive, so what is shown can be compared with what is stored.
 */
#include "play/side_mode_test.h"

namespace ironlane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;

class Challenge : public SideModeTest {
protected:
    static int tickets() { return Archive::GetOneLifePassTiaoZhanCount(); }
    // Also the index of the stage to play next. It is back at 0 after the ninth stage and after a
    // lost run.
    static int cleared() { return Archive::GetOneLifePassCmpLevelCount(); }

    void openInfo() { openFromHome("oneLifePassBtn", "OneLifePassInfoWindow"); }

    void play() {
        until("OneLifePassInfoWindow");
        tap("OneLifePassInfoWindow/playBtn");
        until("OneLifePassWindow");
    }

    /// Doubles the reward where that is offered, and checks what is paid.
    void clearStage() {
        // Looked up before the run, because cleared() moves on with the stage and would then name
        // the next one.
        const auto& stage = Archive::GetOneLifePassStage(cleared());
        ASSERT_EQ(run("autoplay 90")["top"], "OneLifePassEndWindow") << "stage " << stage.id();
        until("OneLifePassEndWindow");
        // Called only to drop earlier gains, so that the check below sees this payment alone.
        itemsGained();
        // The plain button is tapped twice and must still pay once. The wait below also has to
        // cover the ad of the other branch, as nothing else here sits through it.
        stage.isDouble() ? tap("OneLifePassEndWindow/adGetBtn") : doubleTap("OneLifePassEndWindow/endBtn");
        wait(10);
        EXPECT_EQ(itemsGained(), itemsOf(stage.rewardIds(), stage.isDouble() ? 2 : 1));
    }

    void giveUp() {
        die("OneLifePassFailWindow");
        tap("OneLifePassFailWindow/exitBtn");
        until("OneLifePassInfoWindow");
    }
};

TEST_F(Challenge, ItsNoticeFillsTheTicketsAndOpensIt) {
    // The stored count of 0 makes the final check meaningful: full tickets can only come from the
    // opening itself.
    bootVeteran({{"onelifepasslifecount_0", 0}});
    run("set int themeIndex 1");
    run("set int levelIndexInTheme 3");
    restart();
    until("OneLifePassFunctionTipWindow");
    tap("OneLifePassFunctionTipWindow/closeBtn");
    until("OneLifePassInfoWindow");
    EXPECT_EQ(tickets(), Tuning::ChallengeTickets());
}

TEST_F(Challenge, ItClosesByTheClockAndOpensAfreshWithTheNextGroup) {
    bootVeteran();
    openInfo();
    play();
    clearStage();
    back();
    dismissPopups();
    openInfo();
    // The info window is still open when the time runs out, so it has to close by itself. After
    // that the same home button leads to the tip window instead.
    run(fmt::format("clock {}", Tuning::ChallengeOpenSeconds()));
    wait(2);
    EXPECT_THAT(state()["windows"], testing::Not(Contains("OneLifePassInfoWindow")));
    dismissPopups();
    openFromHome("oneLifePassBtn", "OneLifePassTipWindow");
    tap("OneLifePassTipWindow/endBtn");

    restart(Tuning::ChallengeClosedSeconds());
    dismissPopups();
    openInfo();
    // One stage was cleared before the group closed, so "future" on the first entry shows that the
    // old progress is gone. The first group has nine stages, hence id 10 for the first stage of
    // the next.
    EXPECT_EQ(page("OneLifePassInfoWindow/itemList/@0", "get"), "future");
    EXPECT_EQ(tickets(), Tuning::ChallengeTickets());
    EXPECT_EQ(Archive::GetOneLifePassStage(cleared()).id(), 10);
}

TEST_F(Challenge, TicketsAreSpentWonByAdAndGrowBack) {
    bootVeteran();
    openInfo();
    // With 3 tickets, for example, the counts after each start would be 2, 1 and 0: a ticket is
    // spent on starting, not on losing.
    for (int left = Tuning::ChallengeTickets() - 1; left >= 0; --left) {
        play();
        EXPECT_EQ(tickets(), left);
        giveUp();
    }
    EXPECT_EQ(page("OneLifePassInfoWindow", "haveLifeCount"), "no");
    // The info window has been shown after every loss, but the ad offer may be reported only once,
    // when the tickets have run out.
    EXPECT_THAT(events("ad_button_show"), Contains(Contains(Pair("ad_position", "ChallengeTimes"))).Times(1));

    // The ad leads straight into the stage window without playBtn, and the ticket it earns is
    // spent at once, so the count stays 0.
    tap("OneLifePassInfoWindow/adBtn");
    until("OneLifePassWindow");
    EXPECT_EQ(tickets(), 0);
    giveUp();

    run(fmt::format("clock {}", Tuning::ChallengeTicketSeconds()));
    wait(1.5);
    EXPECT_EQ(page("OneLifePassInfoWindow", "haveLifeCount"), "yes");
    EXPECT_EQ(tickets(), 1);
    expectTheMainRoadWorks();
}

TEST_F(Challenge, NineStagesTakeOneTicketHoweverOftenThePlayerLeaves) {
    bootVeteran();
    openInfo();
    play();
    clearStage();
    // No play() in between: the next stage follows in the same stage window, without another
    // ticket.
    clearStage();
    tap("OneLifePassWindow/backBtn");
    expectTheMainRoadWorks();

    restart();
    dismissPopups();
    openInfo();
    EXPECT_EQ(page("OneLifePassInfoWindow/itemList/@1", "get"), "have");
    play();
    // Two stages were cleared before the restart, so the loop plays indices 2 to 8, the remaining
    // seven of nine.
    for (int stage = 2; stage < 9; ++stage) {
        EXPECT_EQ(page(fmt::format("OneLifePassWindow/levelBar/barList/@{}", stage), "levelState"), "current");
        clearStage();
    }
    EXPECT_EQ(top(), "OneLifePassInfoWindow");
    EXPECT_EQ(cleared(), 0);
    // play() was called twice, but ElementsAre demands exactly one participation event: coming
    // back to a started group is no new attempt.
    EXPECT_THAT(events("gt_challenge_participation"), ElementsAre(Contains(Pair("times", "1"))));
    EXPECT_THAT(events("gt_challenge_end_play").back(),
                IsSupersetOf({Pair("result", "success"), Pair("challenge_level", "9")}));
    expectTheMainRoadWorks();
}

TEST_F(Challenge, ThePauseWindowStartsTheStageAfreshAndKeepsTheGroup) {
    bootVeteran();
    openInfo();
    play();
    // Drives just far enough to make some progress; without it the check for 0 after the pause
    // would prove nothing.
    run("autoplay 3");
    ASSERT_GT(state()["progress"].get<double>(), 0);
    tap("BattleWindow/pauseBtn");
    until("PauseWindow");
    tap("PauseWindow/backToMainBtn");
    until("OneLifePassWindow");
    EXPECT_EQ(state()["progress"].get<double>(), 0);
    EXPECT_EQ(page("OneLifePassWindow/levelBar/barList/@0", "levelState"), "current");
    EXPECT_EQ(tickets(), Tuning::ChallengeTickets() - 1);
    back();
    expectTheMainRoadWorks();
}

TEST_F(Challenge, AStageWhosePrizeIsNoKnownItemPaysNothingAndLeadsOn) {
    bootVeteran();
    constexpr int unknownItem = 999;
    const auto& stage = Archive::GetOneLifePassStage(0);
    setColumns(*configs().RewardItemSet.GetItem(stage.rewardIds()[0]), {{"itemId", unknownItem}});
    openInfo();
    play();
    ASSERT_EQ(run("autoplay 90")["top"], "OneLifePassEndWindow");
    until("OneLifePassEndWindow");
    itemsGained();
    // A stage that offers doubling has a separate button for taking the prize without an ad.
    tap(stage.isDouble() ? "OneLifePassEndWindow/end1Btn" : "OneLifePassEndWindow/endBtn");
    until("OneLifePassWindow");
    EXPECT_TRUE(itemsGained().empty());
    EXPECT_EQ(cleared(), 1);
}

TEST_F(Challenge, QuittingAtTheEndOfAStagePaysItButShowsNoAd) {
    bootVeteran();
    // Level 0 and interval 0 remove the limits on interstitials, so a missing ad is due to the
    // quit and not to these settings.
    run(R"(remote {"version": "1.0.0", "interstitialOpenLevel": 0, "interstitialInterval": 0})");
    openInfo();
    play();
    ASSERT_EQ(run("autoplay 90")["top"], "OneLifePassEndWindow");
    until("OneLifePassEndWindow");
    itemsGained();
    // Clears the log right before the quit, so that the check for ad clicks covers the quit alone.
    forgetEvents();
    Engine::quit();
    EXPECT_FALSE(itemsGained().empty());
    EXPECT_THAT(eventNames(), Not(Contains("ad_button_click")));
    EXPECT_FALSE(Engine::isSuspended());
    EXPECT_THAT(state()["windows"], IsEmpty());
}

TEST_F(Challenge, ThreeRevivesLendACarAndThereIsNoFourth) {
    bootVeteran();
    openInfo();
    play();
    // Moves on to the stage with index 1, whose list of lent cars is the one checked after each
    // revive.
    clearStage();
    for (int revive = 0; revive < 3; ++revive) {
        die("OneLifePassFailWindow");
        reviveByAd("OneLifePassFailWindow");
        EXPECT_THAT(Archive::GetOneLifePassStage(1).reviveRandomCarIds(), Contains(level().host->cfg->id()));
    }
    die("OneLifePassFailWindow");
    EXPECT_FALSE(visible("OneLifePassFailWindow/adBtn"));
    EXPECT_THAT(events("gt_challenge_end_play").back(), Contains(Pair("revive_behavior", "3")));
    tap("OneLifePassFailWindow/chongxintiaozhanBtn");
    until("OneLifePassInfoWindow");
    EXPECT_EQ(cleared(), 0);
    expectTheMainRoadWorks();
}

}  // namespace
}  // namespace ironlane
