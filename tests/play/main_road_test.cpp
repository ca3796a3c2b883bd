/*
 * Plays ordinary levels from the first race to the end or fail window and on to the next run, and
 * checks coins, stored progress and reported events along the way. Most tests boot a save, let
 * autoplay finish or lose a race with `win` or `dieAfterAKill`, then act on the window that
 * appears. The game is steered through the driver's commands, while its singletons are read
 * directly in the same process to compare what is shown with what is recorded. Several tests
 * depend on exact timing, such as a press during a closing animation or at the end of a countdown.
 */
#include "app/launch.h"
#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "framework/ui/ui_manager.h"
#include "modes/run/end_window.h"
#include "platform/scene/game_time.h"
#include "platform/ui/loader.h"
#include "play/play_test.h"

namespace ironlane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

class MainRoad : public PlayTest {
protected:
    // Dereferences the singleton, so a level has to exist when this is called.
    static LevelRuntime& level() { return *LevelRuntime::Singleton(); }

    // Returns nothing because the ASSERT macros demand it. A failed assertion ends this helper,
    // not the test that called it.
    void win() {
        ASSERT_EQ(run("autoplay 90")["top"], "EndWindow");
        until("EndWindow");
    }

    int baseReward() { return std::stoi(text("EndWindow/rewardCountTxt")); }

    /// Presses the multiplier button, and returns what it promised at that moment.
    int takeMultiplied() {
        tap("EndWindow/endBtn");
        // Rounds a fractional amount up, so a text of "412.5" counts as 413.
        return toInt(std::ceil(std::stod(text("EndWindow/endBtn"))));
    }

    /// Starts on a level of the fifth theme, which the starting car cannot win at its first level.
    void bootOnAHardLevel(std::map<std::string, Json> storedValues = {}) {
        // `merge` keeps keys that are already there, so a test's own values win over these two.
        storedValues.merge(std::map<std::string, Json>{{"themeIndex", 4}, {"FirstTryOut", 1}});
        boot(storedValues);
    }

    /// Races, by touch alone, until the rivals wreck the player's car.
    void dieAfterAKill() {
        ASSERT_EQ(run("autoplay 90")["top"], "FailWindow");
        // With no kill, the later comparisons with `killCoins` would expect 0 and prove little.
        ASSERT_GT(state()["kills"], 0);
        ASSERT_TRUE(state()["player"].is_null());
        EXPECT_EQ(level().statistics.hostDeadReason, DeathReason::NoHealth);
    }

    int killCoins() { return state()["kills"].get<int>() * Tuning::KillCoins(); }

    /// The centre of a widget, as the arguments of `press`.
    std::string centreOf(const std::string& path) {
        // The rectangle holds left, top, width and height as shares of the screen: 0.4, 0.8, 0.2,
        // 0.1 gives "0.500000 0.850000".
        const Json rect = run("ui " + path)["rect"];
        return std::to_string(rect[0].get<double>() + rect[2].get<double>() / 2) + ' ' +
               std::to_string(rect[1].get<double>() + rect[3].get<double>() / 2);
    }
};

TEST_F(MainRoad, AFirstRunIsWonAndLeadsToTheNextLevelForGood) {
    boot();
    EXPECT_EQ(state()["level"], 101);
    win();
    const LevelStatistics result = level().statistics;
    EXPECT_GE(result.killAICount, 1);
    EXPECT_GE(result.transformRobotCount, 1);
    const int base = baseReward();
    // Ranks count from 1 and the list from 0, so a first place takes entry 0.
    EXPECT_EQ(base, Tuning::RankCoins()[result.hostRank - 1] + killCoins());

    tap("EndWindow/closeBtn");
    until("MainWindow");
    // `ElementsAre` with one matcher also demands that the event was sent exactly once.
    EXPECT_THAT(events("gt_start_play"),
                ElementsAre(IsSupersetOf({Pair("play_type", "normal"), Pair("map_level", "1")})));
    EXPECT_THAT(events("gt_end_play"), ElementsAre(IsSupersetOf({Pair("result", "success"), Pair("map_level", "1"),
                                                                 Pair("adMultiple", "1")})));
    EXPECT_THAT(events("gt_get_coins"), ElementsAre(Contains(Pair("method", "normal_result"))));

    // A new process state has to find the level, the pass count and the coins in storage.
    restart();
    EXPECT_EQ(state()["level"], 102);
    EXPECT_EQ(stored("TotalPassLevelCount"), 1);
    EXPECT_EQ(text("MainWindow/coinBtn"), std::to_string(base));
    win();
}

TEST_F(MainRoad, DraggingSteersAndLiftingCoasts) {
    boot();
    run("press 0.5 0.6");
    wait(3);
    run("move 0.6 0.6");
    // Dragging from 0.5 to 0.6 of the width moves the target to about 1.9 at once. The car itself
    // gets half a second to come within 0.5 of it.
    EXPECT_NEAR(state()["player"]["targetX"], 1.9, 0.05);
    wait(0.5);
    EXPECT_NEAR(state()["player"]["x"], 1.9, 0.5);
    run("lift");
    EXPECT_TRUE(level().host->idlingDrive);
    // Touching again after coasting must resume the same race, so the count of start events stays
    // at 1.
    run("press 0.2 0.6");
    EXPECT_EQ(events("gt_start_play").size(), 1u);
}

TEST_F(MainRoad, OnlyTheFirstMultiplierIsFree) {
    boot();
    win();
    EXPECT_FALSE(visible("EndWindow/endBtn/adLoader"));
    const int first = takeMultiplied();
    EXPECT_GT(first, baseReward());
    until("MainWindow");
    EXPECT_EQ(stored("item_2"), first);
    EXPECT_THAT(events("ad_play"), IsEmpty());

    win();
    run("ads skip");
    takeMultiplied();
    sitThroughAd();
    // A skipped ad pays nothing: the balance is still that of the first win.
    EXPECT_EQ(stored("item_2"), first);
    // Two readings 0.2 seconds apart must differ, which shows that the flag is moving again and a
    // new multiplier can be picked.
    const Json flag = run("ui EndWindow/multBar/barImage")["rect"];
    wait(0.2);
    EXPECT_NE(run("ui EndWindow/multBar/barImage")["rect"], flag);

    run("ads watch");
    const int second = takeMultiplied();
    sitThroughAd();
    wait(3);
    EXPECT_EQ(stored("item_2"), first + second);
    // Two wins from level 101 lead to 103; the skipped ad in between did not advance the level a
    // second time.
    EXPECT_EQ(state()["level"], 103);
}

TEST_F(MainRoad, TheFlagPicksTheMultiplierOfItsZone) {
    boot();
    // Opened directly, without a race, since the test needs just the bar and the button's text.
    UIManager::Singleton().Open("EndWindow", UILayer::HUD1, true);
    until("EndWindow");
    ui::Widget& bar = *UIManager::Singleton().GetUIObjectByPath("EndWindow/multBar");
    ui::Widget& flag = *UIManager::Singleton().GetUIObjectByPath("EndWindow/multBar/barImage");
    // The running transition would carry the flag away from where the loop below places it.
    bar.as<ui::Panel>()->transition("flagMove")->setPaused(true);
    wait(0.05);
    const FloatList& multipliers = Tuning::NormalMultipliers();
    // Shares of the bar's width between the flag and the bar's middle, and the zone that each falls in. A bound
    // belongs to the inner zone; it is placed a millionth inside, which is as near as floats can put the flag.
    constexpr float inner = 0.158f - 1e-6f, middle = 0.357f - 1e-6f;
    // Negative shares mirror the positive ones, because distance from the middle counts and not
    // the side. For example, 0.25 and -0.25 would both lie between 0.158 and 0.357, in zone 1.
    const std::pair<float, int> zones[] = {{0, 0},      {0.157f, 0},  {inner, 0},   {0.159f, 1}, {0.25f, 1},
                                           {0.356f, 1}, {middle, 1},  {0.358f, 2},  {0.45f, 2},  {-0.157f, 0},
                                           {-inner, 0}, {-0.159f, 1}, {-middle, 1}, {-0.358f, 2}};
    for (const auto& [offCentre, zone] : zones) {
        SCOPED_TRACE(offCentre);
        // The share is measured from the middle, so -0.157 puts the flag at 0.343 of the bar's
        // width; its height stays as it was.
        flag.setCentre({bar.width() * (0.5f + offCentre), flag.centreIn(bar).y});
        wait(0.05);
        EXPECT_EQ(text("EndWindow/endBtn/multTxt"), fmt::format("x{}", multipliers[zone]));
    }
}

TEST_F(MainRoad, TheMultiplierButtonShowsThatNoAdIsReady) {
    // Works before `boot`, because `run` creates the driver on first use.
    run("ads none");
    boot({{"FirstEnd", 1}});
    win();
    wait(1);
    ui::Widget* icon = UIManager::Singleton().GetUIObjectByPath("EndWindow/endBtn/adLoader");
    EXPECT_EQ(icon->as<ui::Loader>()->url(), "Main/AdLoading");
}

TEST_F(MainRoad, ARewardInFlightIsPaidOnceAndInFullWhateverClosesTheWindow) {
    int coins = 0;
    for (const bool byMessage : {true, false}) {
        // The second round restarts on the save of the first, so `coins` is a running total over
        // both ways of closing.
        coins == 0 ? boot() : restart();
        win();
        coins += takeMultiplied();
        // Turns until the ad is over and a first part of the reward has arrived. With 100 coins
        // before and 250 promised, `coins` is 350 and the loop waits while the balance is still
        // 100.
        while (state()["adShowing"] == true || Archive::GetCoin() == coins - std::stod(text("EndWindow/endBtn")))
            wait(0.05);
        // Proves that the payment was caught halfway; otherwise closing the window now would test
        // nothing.
        ASSERT_LT(Archive::GetCoin(), coins);
        byMessage ? UIManager::Singleton().SendMessage("EndWindow", EndWindow::TakeReward)
                  : UIManager::Singleton().CloseAllWindow(true);
        wait(3);
        EXPECT_EQ(Archive::GetCoin(), coins);
    }
}

TEST_F(MainRoad, QuittingAtTheEndWindowKeepsTheReward) {
    boot();
    win();
    const int base = baseReward();
    // No button of the end window has been pressed, so the balance shows whether the plain reward
    // is kept without one.
    restart();
    EXPECT_EQ(Archive::GetCoin(), base);
}

TEST_F(MainRoad, ABonusLevelPaysTheDiamondsCollected) {
    boot({{"levelIndexInTheme", 4}});
    win();
    const int diamonds = level().statistics.curLevelGetDiamond;
    EXPECT_GT(diamonds, 20);
    EXPECT_EQ(page("EndWindow", "rewardType"), "diamond");
    tap("EndWindow/closeBtn");
    EXPECT_EQ(stored("item_1"), diamonds);
    // The reward goes to the diamonds alone, and the coins of a fresh save stay at 0.
    EXPECT_EQ(Archive::GetCoin(), 0);
    EXPECT_THAT(events("gt_end_play"), ElementsAre(IsSupersetOf({Pair("play_type", "bonus"), Pair("levelCoin", "0")})));
}

TEST_F(MainRoad, AnAdRevivesThePlayerWhoCanGoOnToWin) {
    // Marks the guide as seen; without this value `GuideWindow` opens along with the fail window,
    // as the garage test below expects.
    bootOnAHardLevel({{"guide_bianqiang", 1}});
    dieAfterAKill();
    until("FailWindow");
    const int coins = killCoins();
    run("ads fail");
    wait(6);
    tap("FailWindow/adBtn");
    // Together with the 6 seconds before the tap this makes 14, longer than the countdown lasts,
    // so the window is still there just because the countdown began again.
    wait(8);
    EXPECT_EQ(top(), "FailWindow") << "a failed ad starts the countdown afresh";

    run("ads watch");
    tap("FailWindow/adBtn");
    until("BattleWindow");
    EXPECT_THAT(Log::takeErrors(), Contains("Rebirth 1"));
    EXPECT_EQ(page("BattleWindow", "guide"), "true");
    // The coins for the kills so far are already in the balance at the revive, before the race is
    // won.
    EXPECT_EQ(stored("item_2"), coins);
    EXPECT_EQ(stored("LevelFaileCount1"), 1);
    win();
    const int base = baseReward();
    EXPECT_EQ(base, Tuning::RankCoins()[level().statistics.hostRank - 1] + killCoins())
        << "the kills before the revive are paid again";
    tap("EndWindow/closeBtn");
    EXPECT_EQ(stored("item_2"), coins + base);
    EXPECT_EQ(events("gt_start_play").size(), 1u);
    // One race reports two ends here: the death that the ad answered, then the win, marked as
    // coming after a revive.
    EXPECT_THAT(events("gt_end_play"), ElementsAre(IsSupersetOf({Pair("behavior", "ads"), Pair("deathType", "ai")}),
                                                   Contains(Pair("revive_behavior", "1"))));
}

TEST_F(MainRoad, GettingStrongerLeadsToTheGarageWithAGuide) {
    bootOnAHardLevel();
    dieAfterAKill();
    until("FailWindow");
    const int coins = killCoins();
    EXPECT_THAT(state()["windows"], Contains("GuideWindow"));
    wait(1);
    tap("GuideWindow/frameLoader");
    wait(1);
    EXPECT_EQ(state()["scene"], "CarsScene");
    EXPECT_THAT(state()["windows"], Contains("GuideWindow"));
    EXPECT_EQ(stored("guide_bianqiang"), 1);
    EXPECT_EQ(stored("item_2"), coins);
    EXPECT_THAT(events("gt_end_play"), ElementsAre(Contains(Pair("behavior", "close"))));
}

TEST_F(MainRoad, TheCountdownRunsOutIntoTheSameLevel) {
    bootOnAHardLevel();
    dieAfterAKill();
    until("FailWindow");
    const int coins = killCoins();
    // Nothing is touched, so the countdown alone has to close the window within 11 seconds.
    until("MainWindow", 11);
    wait(1);
    EXPECT_EQ(state()["level"], 501);
    EXPECT_EQ(stored("item_2"), coins);
    EXPECT_EQ(stored("LevelFaileCount1"), 1);
    EXPECT_THAT(events("gt_end_play"), ElementsAre(Contains(Pair("behavior", "autoskip"))));
}

TEST_F(MainRoad, GettingStrongerAsTheCountdownRunsOutStillLeadsToTheGarage) {
    bootOnAHardLevel({{"guide_bianqiang", 1}});
    dieAfterAKill();
    // Taken beforehand as a position, because `press` and `lift` are sent separately below and
    // `tap` would do both at once.
    const std::string button = centreOf("FailWindow/bianqiangBtn");
    // The press falls just before the countdown's end and is held past it, to about 10.2 seconds.
    wait(9.9);
    run("press " + button);
    wait(0.3);
    ASSERT_EQ(top(), "FailWindow") << "the countdown waits for the finger on the window";
    run("lift");
    wait(1);
    EXPECT_EQ(state()["scene"], "CarsScene");
    EXPECT_THAT(state()["windows"], Contains("GuideWindow"));
    EXPECT_THAT(events("gt_end_play"), ElementsAre(Contains(Pair("behavior", "close"))));
}

TEST_F(MainRoad, ATapOnTheWreckedWindowAsItFoldsAwayStartsNoRace) {
    bootOnAHardLevel({{"guide_bianqiang", 1}});
    dieAfterAKill();
    // Looked up while the button exists; the presses below go to the same spot after the window
    // has given way.
    const std::string button = centreOf("FailWindow/bianqiangBtn");
    // Steps by single frames to stop on the first one with `MainWindow` on top, while the old
    // window is still folding. The limit of 700 frames is about 11.7 seconds.
    for (int frame = 0; frame < 700 && top() != "MainWindow"; ++frame) wait(1.0 / 60);
    ASSERT_EQ(top(), "MainWindow");
    run("press " + button);
    run("lift");
    wait(0.5);
    EXPECT_EQ(state()["playing"], false);
    EXPECT_THAT(events("gt_start_play"), testing::SizeIs(1));

    // The same touch at the same spot now starts a race, so the earlier one was held back and did
    // not simply miss.
    run("press " + button);
    run("lift");
    EXPECT_EQ(state()["playing"], true) << "once the window has gone, the view starts the run again";
}

TEST_F(MainRoad, ASecondTapOnTheEndWindowAsItFoldsAwayStartsNoRace) {
    boot();
    ASSERT_EQ(run("autoplay 120")["top"], "EndWindow");
    until("EndWindow");
    const std::string button = centreOf("EndWindow/closeBtn");
    run("press " + button);
    run("lift");
    ASSERT_NE(top(), "EndWindow");
    // The second tap follows with no wait, so it lands where the button was while the window is
    // closing.
    run("press " + button);
    run("lift");
    wait(0.5);
    EXPECT_EQ(state()["playing"], false) << "the double tap started the next race";
}

TEST_F(MainRoad, AMinimisedWindowGetsNoFramesAndTheRaceGoesOnWhenItIsShown) {
    boot();
    // Shared: the game's quit, after the test, pauses it once more.
    const auto pauses = std::make_shared<std::vector<bool>>();
    Object& listener = make<Object>();
    Launch::instance()->RegisterApplicationPauseAct({&listener, [pauses](bool paused) { pauses->push_back(paused); }});
    run("press 0.5 0.6");
    wait(3);
    // Starts the count of frames afresh, so that the next `stats` can report 0 for the hidden
    // time.
    run("stats");
    const Json before = state();
    const long frames = Time::frameCount();

    run("window hidden");
    wait(5);
    EXPECT_EQ(Time::frameCount(), frames);
    EXPECT_EQ(run("stats")["frames"], 0);
    EXPECT_EQ(state()["progress"], before["progress"]);
    EXPECT_EQ(state()["player"], before["player"]);
    EXPECT_FALSE(Launch::instance()->IsFocus());
    EXPECT_NE(stored("OfflineMinutes"), nullptr) << "losing focus stores the time, as ever";

    run("window shown");
    EXPECT_TRUE(Launch::instance()->IsFocus());
    // Hiding and showing must each be announced once, in this order.
    EXPECT_THAT(*pauses, ElementsAre(true, false));
    wait(0.5);
    const double travelled = state()["player"]["z"].get<double>() - before["player"]["z"].get<double>();
    // Half a second's way within these bounds means 10 to 50 units a second. Catching up on the
    // hidden 5 seconds as well would give at least 55 units at the lowest of these speeds.
    EXPECT_GT(travelled, 5);
    EXPECT_LT(travelled, 25) << "half a second's way, not five and a half";
    EXPECT_EQ(state()["playing"], true);
}

TEST_F(MainRoad, APausedGameStaysStoppedAlsoInSlowMotionAndComesBackToFullSpeed) {
    boot();
    // Wrecking a rival slows the game down for a moment.
    for (int step = 0; step < 900 && state()["kills"] == 0; ++step) run("autoplay 0.05");
    ASSERT_LT(state()["timeScale"], 1);
    tap("BattleWindow/pauseBtn");
    UIManager::Singleton().SendMessage("PauseWindow", 2);
    const Json player = state()["player"];
    wait(3);
    EXPECT_EQ(state()["timeScale"], 0);
    EXPECT_EQ(state()["player"]["z"], player["z"]);
    back();
    wait(1.5);
    // The wait outlasts the slow motion, so the scale must be back at 1 and not at the reduced
    // value from before the pause.
    EXPECT_EQ(state()["timeScale"], 1);

    tap("BattleWindow/pauseBtn");
    until("PauseWindow");
    tap("PauseWindow/backToMainBtn");
    until("MainWindow");
    EXPECT_EQ(state()["timeScale"], 1);
    // Leaving from the pause puts the player back at the start of the road.
    EXPECT_NEAR(state()["player"]["z"], 0, 0.01);
    EXPECT_THAT(events("gt_end_play"), ElementsAre(Contains(Pair("result", "incomplete"))));
}

}  // namespace
}  // namespace ironlane
