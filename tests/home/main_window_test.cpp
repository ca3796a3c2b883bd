/*
 * Runs the home window over registered scenes and checks its popups, pages, entry buttons,
 * counters and guide. The fixture registers windows and scenes before it enters MainScene, and
 * show() then sets the number of passed levels and opens the window afresh. Popups open some
 * frames after they are registered, so dismissPopups() lets frames pass, closes whatever lies on
 * top and returns the names in order. Tests change the save, the design rows or the clock to reach
 * a given state.
 */
#include "home/main_window.h"

#include "battle/battle_components.h"
#include "data/config/tuning.h"
#include "framework/event_dispatcher.h"
#include "framework/logic_scene_manager.h"
#include "modes/showroom/cars_scene.h"
#include "platform/device/wall_clock.h"
#include "screens/guide_window.h"
#include "screens/ui_manager_extension.h"
#include "support/design_rows.h"
#include "support/screens_test.h"

namespace ironlane {
namespace {

using testing::ElementsAre;
using UIManagerExtension::RegisterPopup;

/// The home screen over the showroom, and otherwise empty scenes.
class Home : public ScreensTest {
protected:
    Home() {
        using namespace WinResConfig;
        windows().ReqisterWindowType<ironlane::MainWindow>("Main");
        windows().ReqisterWindowType<ironlane::GuideWindow>("Main", true);
        // These windows are recorded, so that sentTo() can tell which parameter one of them was
        // opened with.
        recordWindows<SignWindow, TryOutWindow, OfflineRewardWindow, NewBossUnlockWindow, OneLifePassInfoWindow,
                      OneLifePassTipWindow>();
        for (const char* name : {"MainScene", "ShopScene", "DaFuWengScene"}) {
            scenes().RegisterScene<LogicSceneBase>(name);
        }
        registerBattleComponents();
        scenes().RegisterScene<CarsScene>("CarsScene");
        scenes().EnterScene("MainScene");
        Archive::LogFirstEntryTime();
    }

    static LogicSceneManager& scenes() { return LogicSceneManager::Singleton(); }
    static std::string entry(const std::string& name) { return "MainWindow/BattlePage/" + name; }

    void show(int passedLevels = 0) const {
        Archive::SetTotalPassLevelCount(passedLevels);
        // Hiding first makes the window open again with the new level count, even when it is
        // already showing.
        windows().Hide("MainWindow");
        windows().Open("MainWindow", UILayer::MainUI, true);
        runFrames(3);
    }

    /// Closes the windows over the home screen one by one, and tells which they were.
    StringList dismissPopups() const {
        StringList seen;
        // Four frames pass before each look at the top window, which gives the next popup time to
        // open. The loop ends once MainWindow is on top.
        for (runFrames(4); windows().GetTopWindow() != "MainWindow"; runFrames(4)) {
            windows().Close(seen.emplace_back(windows().GetTopWindow()));
        }
        return seen;
    }
};

TEST_F(Home, PopupsOpenOneAtATimeByPriorityWithTheirLatestParameter) {
    RegisterPopup("SignWindow", 2);
    show();
    EXPECT_THAT(dismissPopups(), ElementsAre()) << "there was no main window to take it";

    // Lower numbers open first: 0, then 2, then 100. TryOutWindow, registered with 1 and then 2 as
    // its third argument, opens twice, while OfflineRewardWindow, with 1 each time, opens once.
    RegisterPopup("TryOutWindow", 100, 1);
    RegisterPopup("TryOutWindow", 100, 2);
    RegisterPopup("SignWindow", 2);
    RegisterPopup("OfflineRewardWindow", 0, 1, 5);
    // The later registration replaces the parameter, so 60 arrives instead of 5, but the popup
    // keeps its early place despite the 200.
    RegisterPopup("OfflineRewardWindow", 200, 1, 60);
    runFrames(4);
    EXPECT_EQ(sentTo<int>("OfflineRewardWindow"), 60);
    EXPECT_FALSE(windows().IsOpen("SignWindow"));

    // Registering the window again while it is open does not queue a second opening.
    RegisterPopup("OfflineRewardWindow", 0, 1, 7);
    EXPECT_THAT(dismissPopups(), ElementsAre("OfflineRewardWindow", "SignWindow", "TryOutWindow", "TryOutWindow"));
}

TEST_F(Home, PopupsWaitWhileAnotherPageShowsOrTheWindowIsHidden) {
    show();
    // On the car page the popup is held back. Returning to the battle page would release it, but
    // the window is hidden before any frame runs, so it has to wait for show().
    tap("MainWindow/carBtn");
    RegisterPopup("SignWindow", 2);
    EXPECT_THAT(dismissPopups(), ElementsAre());
    tap("MainWindow/battleBtn");
    windows().Hide("MainWindow");
    runFrames(4);
    EXPECT_FALSE(windows().IsOpen("SignWindow"));
    show();
    EXPECT_THAT(dismissPopups(), ElementsAre("SignWindow"));
}

TEST_F(Home, OnlyARealPageChangeEntersThePagesScene) {
    show();
    StringList changes;
    // The listener notes the current scene at the moment of the event, so the expected pairs also
    // prove that the scene is entered before the change is announced.
    EventDispatcher::Singleton().AddListener(EventID::MainWindowPageChange, [&](int, const std::any& page) {
        changes.push_back(*unbox<std::string>(page) + " " + scenes().GetCurScene()->sceneName);
    });
    // The battle page already shows, so this adds no entry. Likewise, the first back key returns
    // from the car page to battle and the second changes nothing.
    windows().SendMessage("MainWindow", MainWindowMessage::ShowBattle);
    tap("MainWindow/shopBtn");
    windows().SendMessage("MainWindow", MainWindowMessage::ShowGarage);
    windows().GetWindow("MainWindow")->OnSystemBackKey();
    windows().GetWindow("MainWindow")->OnSystemBackKey();
    EXPECT_THAT(changes, ElementsAre("shop ShopScene", "car CarsScene", "battle MainScene"));
}

TEST_F(Home, TheMiddleOfTheScreenIsFreeToStartARun) {
    show();
    // A null hit means that no widget takes the touch there, so it is left for the game below. The
    // hint text must let touches through as well.
    EXPECT_EQ(ui::screen().hitTest(ui::screen().root().size() / 2.0f), nullptr);
    EXPECT_EQ(ui::screen().hitTest(widget(entry("hintTxt")).centreInRoot()), nullptr);
}

TEST_F(Home, EachEntryAppearsAtItsLevel) {
    const std::pair<const char*, int> gates[] = {
        {"duanweiBtn", Tuning::RankButtonLevel()}, {"signBtn", Tuning::SignLevel()},
        {"baoxiangBtn", Tuning::HomeBoxLevel()},   {"watchAdRewardBtn", Tuning::WatchAdLevel()},
        {"dafuwenBtn", Tuning::BoardLevel()},      {"oneLifePassBtn", Tuning::ChallengeLevel()}};
    // Both sides of each limit are tested: a button is hidden with one level fewer passed and
    // visible at exactly its level.
    for (const auto& [button, level] : gates) {
        show(level - 1);
        EXPECT_FALSE(widget(entry(button)).visible()) << button;
        show(level);
        EXPECT_TRUE(widget(entry(button)).visible()) << button;
    }
    EXPECT_FALSE(widget(entry("giveCarBtn")).visible());
}

TEST_F(Home, CountersBarAndRankFollowTheSave) {
    setColumns(configs().rankSet.getList().front(), {{"toNextNeedStar", 9}});
    Archive::SetLevelIndex(2);
    show(1);
    // The save changes after the window is open, so the texts must follow it without another
    // show().
    Archive::SetItemCount(ItemId::Coin, 4321);
    Archive::AddStar(7);
    EXPECT_EQ(widget("MainWindow/coinBtn").text(), "4321");
    EXPECT_EQ(pageOf(entry("duanweiBtn"), "starCount"), "5");

    StringList states;
    for (ui::Widget* cell : widget(entry("levelBar/barList")).as<ui::Panel>()->children()) {
        states.push_back(cell->as<ui::Panel>()->controller("levelState")->page());
    }
    // Level index 2 counts from zero, so the third cell is the current one, with two old cells
    // before it and three to come.
    EXPECT_THAT(states, ElementsAre("old", "old", "current", "will", "will", "will"));

    Archive::AddStar(100000);
    EXPECT_FALSE(widget(entry("duanweiBtn/rewardItem")).visible()) << "the last tier has no next reward";
}

TEST_F(Home, NewModesAreGuidedOneAfterTheOther) {
    show(Tuning::ChallengeLevel());
    // Both modes are unlocked at this level, but the tap on the board entry has no effect while
    // the guide points at the challenge. MainScene still being current below proves it.
    tap(entry("dafuwenBtn"));
    tap(entry("oneLifePassBtn"));
    EXPECT_THAT(dismissPopups(), ElementsAre("OneLifePassInfoWindow"));
    EXPECT_EQ(scenes().GetCurScene()->sceneName, "MainScene");

    ASSERT_TRUE(windows().IsOpen("GuideWindow"));
    tap(entry("dafuwenBtn"));
    EXPECT_EQ(scenes().GetCurScene()->sceneName, "DaFuWengScene");
    // After both modes have been visited, opening the window again must not bring back the guide.
    show(Tuning::ChallengeLevel());
    EXPECT_FALSE(windows().IsOpen("GuideWindow"));
}

TEST_F(Home, AClosedChallengeCountsDownAndOnlyExplainsItself) {
    // With both guide steps marked as done, no guide covers the entry that is tapped below.
    Archive::SetGuideStepCmp("onelifepass");
    Archive::SetGuideStepCmp("dafuwengopen");
    show(Tuning::ChallengeLevel());
    int untilOpen = 0, period = 0;
    Archive::UpdateOneLifePassActiveState(untilOpen, period);
    // With untilOpen at -600, for example, the clock moves on by 600 + 60 = 660 seconds.
    WallClock::advance(-untilOpen + 60);
    runSeconds(1.1f);
    // A whole number of hours less one minute ends in 59:00, and one second later in 58:59, so
    // either minute is accepted.
    EXPECT_THAT(widget(entry("oneLifePassBtn/time")).text(), testing::MatchesRegex("..:5[89]:.."));
    EXPECT_TRUE(widget(entry("oneLifePassBtn/icon")).greyed());
    tap(entry("oneLifePassBtn"));
    EXPECT_THAT(dismissPopups(), ElementsAre("OneLifePassTipWindow"));
}

TEST_F(Home, ALevelsNoticeShowsOnce) {
    // The notice hangs on the current level's row. The second show() finds it already seen,
    // although the level has not changed.
    setColumns(*Archive::GetCurLevelItem(), {{"functionTips", 2}});
    show();
    EXPECT_THAT(dismissPopups(), ElementsAre("NewBossUnlockWindow"));
    show();
    EXPECT_THAT(dismissPopups(), ElementsAre());
}

}  // namespace
}  // namespace ironlane
