/*
 * Leads the game through its windows with the driver's text commands and hands them to the visitor
 * once they have opened. run() turns a failed command into an exception, so the tour ends at the
 * first step that doesn't work. Some windows are reached by taps as a player would, others are
 * opened directly by popUp(), with a message where they need content. The tours share one running
 * game, so their order matters: taps on the home screen need the tour before to have cleared it,
 * and tourRace() leaves the game on its end window.
 */
#include "gallery/gallery.h"

#include <fmt/core.h>

#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "drive/widgets.h"
#include "framework/ui/ui_manager.h"
#include "modes/board/board_messages.h"
#include "modes/run/try_out_window.h"
#include "screens/guide_manger.h"
#include "screens/ui_manager_extension.h"

namespace ironlane::drive {
namespace {

// The save below has no havacar_ entry for this car, unlike 102 and 108. It is the car offered for
// a try-out, and the rewards include its suiPianId.
constexpr int wantedCar = 107;
constexpr int tooFewCoinsText = 1201;
// Simulated seconds, so 240 frames instead of the usual 48 before the visitor sees the opened box.
constexpr double boxOpeningSeconds = 4;

/// Every mode is open and every guide has been seen. The car that is driven is strong enough for any run.
constexpr std::pair<const char*, int> save[]{
    {"TotalPassLevelCount", 14},
    {"themeIndex", 2},
    {"levelIndexInTheme", 2},
    {"duanwei_level", 10},
    {"item_1", 1280},
    {"item_2", 48650},
    {"item_1102", 4},
    {"item_1103", 6},
    {"item_1106", 7},
    {"item_1107", 9},
    {"havacar_102", 1},
    {"car_level_102", 6},
    {"havacar_108", 1},
    {"selectCar", 108},
    {"car_level_108", 19},
    {"car_gl_level_108", 5},
    {"guide_onelifepass", 1},
    {"guide_bossopen", 1},
    {"guide_dafuwengopen", 1},
    {"guide_dafuwengshaizi", 1},
    {"guide_bianqiang", 1},
    {"RateLike", 1},
};

RewardList someRewards() {
    return {{ItemId::Coin, 2400}, {ItemId::Diamond, 60}, {configs().CarSet.GetItem(wantedCar)->suiPianId(), 3}};
}

}  // namespace

// The driver is kept by reference and must outlive the gallery. Nothing happens to the game before
// tour().
Gallery::Gallery(Driver& driver, Visitor visitor) : driver(driver), visitor(std::move(visitor)) {}

void Gallery::tour() {
    boot();
    tourHome();
    tourGifts();
    tourOverlays();
    tourGarage();
    tourSettings();
    tourBosses();
    tourChallenge();
    tourBoard();
    tourRace();
}

void Gallery::boot() {
    // The save and the remote value are set before the boot command, so that the start-up already
    // finds them.
    for (const auto& [key, value] : save) run(fmt::format("set int {} {}", key, value));
    run(R"(remote {"interstitialOpenLevel": -1})");
    run("boot");
    clearHomeScreen();
}

void Gallery::tourHome() {
    show("MainWindow", "battle");
    // Shop and battle are pages of the same window, so it is shown twice under captions such as
    // "MainWindow, shop".
    run("tap MainWindow/shopBtn");
    show("MainWindow", "shop");
    run("tap MainWindow/battleBtn");
    popUp("LanTuShopWindow");
    popUp("TryOutWindow", TryOutWindow::offerCarMessage, wantedCar);
}

void Gallery::tourGifts() {
    for (const char* window : {"SignWindow", "WatchAdRewardWindow", "DuanWeiWindow", "ShengDanWindow"}) popUp(window);
    const int minutesAway = 200;
    popUp("OfflineRewardWindow", OpeningMessage::Offline, minutesAway);
    popUp("RewardWindow", OpeningMessage::Granted, someRewards());
    // This call opens the window itself, so it is followed by showAndClose() and not by popUp(),
    // which would open it again.
    UIManagerExtension::ShowRewardsUseBaoXiang(someRewards(), "", [] {});
    showAndClose("OpenBaoXiangWindow", boxOpeningSeconds);
}

void Gallery::tourOverlays() {
    UIManagerExtension::ShowTip(tooFewCoinsText);
    showAndClose("TipsWindow", 0.3);
    UIManagerExtension::ShowRewards(ItemId::Coin, 500, nullptr, "");
    show("ItemFlyWindow", "", 0.4);
    // ItemFlyWindow isn't closed here; it gets 120 more frames before the guide comes up.
    run("wait 2");
    // The guide points at a widget of the home screen, which must be open by now, or widgetAt()
    // throws.
    GuideManger::Singleton().OpenGuide(&widgetAt("MainWindow/BattlePage/bossBtn"), "gallery");
    showAndClose("GuideWindow");
    popUp("FullScreenLoadingWindow");
}

void Gallery::tourGarage() {
    const std::string page = "MainWindow/CarsPage/";
    run("tap MainWindow/carBtn");
    show("MainWindow", "finished car", 2);
    run("tap " + page + "carList/@6");
    show("MainWindow", "locked car", 2);
    run("tap " + page + "carList/@1");
    show("MainWindow", "garage", 2);
    for (const auto& [button, window] : {std::pair{"attributeBtn", "CarAttributeWindow"},
                                         {"weaponList/@0", "CarComponentWindow"},
                                         {"cangkuBtn", "PackWindow"}}) {
        run("tap " + page + button);
        showAndClose(window);
    }
    // Moves the list off @1, the entry pictured last, and returns to the battle page, where the
    // later tours tap.
    run("tap " + page + "carList/@7");
    run("tap MainWindow/battleBtn");
}

void Gallery::tourSettings() {
    for (const char* window : {"SettingWindow", "SelfInfoQueryWindow", "JianKangWindow", "YouHuiYSZCWindow",
                               "YouHuiYSZCTongYiWindow", "IDFAWindow", "VersionUpdateWindow", "RateWindow"})
        popUp(window);
    // Not a popUp(), since that would close the window before its button could lead to
    // OpenUrlWindow.
    run("open YinSiWindow");
    show("YinSiWindow");
    run("tap YinSiWindow/yszcBtn");
    showAndClose("OpenUrlWindow");
    close("YinSiWindow");
}

void Gallery::tourBosses() {
    popUp("NewBossUnlockWindow");
    run("tap MainWindow/BattlePage/bossBtn");
    show("BossSelectBossWindow");
    run("tap BossSelectBossWindow/bossList/@0/tiaozhanBtn");
    show("BossSelectHostCarWindow");
    run("tap BossSelectHostCarWindow/playBtn");
    show("BossMainWindow");
    run("autoplay 1");
    // With 0 seconds no further frame runs once the window has opened, so the picture shows the
    // fight as autoplay left it.
    show("BattleWindow", "boss", 0);
    winRun();
    show("BossEndWindow");
    run("tap BossEndWindow/endBtn");
    run("until BossSelectHostCarWindow 10");
    // One fight ends in a single result, so a second one is started to reach the window for a
    // defeat.
    run("tap BossSelectHostCarWindow/playBtn");
    run("until BossMainWindow 10");
    loseRun();
    show("BossFailWindow");
    run("tap BossFailWindow/exitBtn");
    run("until BossSelectHostCarWindow 10");
    clearHomeScreen();
}

void Gallery::tourChallenge() {
    popUp("OneLifePassFunctionTipWindow");
    run("tap MainWindow/BattlePage/oneLifePassBtn");
    show("OneLifePassInfoWindow");
    run("tap OneLifePassInfoWindow/playBtn");
    show("OneLifePassWindow");
    winRun();
    show("OneLifePassEndWindow");
    run("tap OneLifePassEndWindow/endBtn");
    run("until OneLifePassWindow 10");
    loseRun();
    show("OneLifePassFailWindow");
    run("tap OneLifePassFailWindow/exitBtn");
    run("until OneLifePassInfoWindow 10");
    clearHomeScreen();
    // The clock command is kept until the other windows of the challenge have been shown.
    run(fmt::format("clock {}", Tuning::ChallengeOpenSeconds()));
    popUp("OneLifePassTipWindow");
}

void Gallery::tourBoard() {
    run("tap MainWindow/BattlePage/dafuwenBtn");
    show(std::string(BoardMessage::Hud), "", 2);
    for (const char* window : {"DaFuWengBuyShaiZiCountWindow", "DaFuWengZhiDingShaiZiWindow",
                               "DaFuWengTangGuoLevelInfosWindow", "DaFuWengRandomEventRewardWindow"})
        popUp(window);
    // The powers agree with the result pictured: 3570 beats 2140 here and loses to 4260 in the
    // next window.
    popUp("DaFuWengAIBattleSuccessWindow", BoardMessage::FightResult, BoardMessage::Powers{3570, 2140});
    popUp("DaFuWengAIBattleFailWindow", BoardMessage::FightResult, BoardMessage::Powers{3570, 4260});
    popUp("DaFuWengAIBattleGiveUpTipWindow");
    UIManagerExtension::ShowDaFuWengRewardsBaoXiang(someRewards(), "");
    showAndClose("DaFuWengBaoXiangWindow", boxOpeningSeconds);
    run("back");
    clearHomeScreen();
}

void Gallery::tourRace() {
    run("autoplay 4");
    show("BattleWindow", "race", 0);
    run("tap BattleWindow/pauseBtn");
    show("PauseWindow");
    run("back");
    run("until BattleWindow 10");
    loseRun();
    show("FailWindow");
    // No button of FailWindow is tapped: the game has 20 seconds to come back to the home screen
    // by itself.
    run("until MainWindow 20");
    clearHomeScreen();
    winRun();
    show("EndWindow", "", 2);
}

void Gallery::run(const std::string& command) {
    const Json answer = driver.run(command);
    // The answer is const, so looking up a key can't add it: "ok" must be there, and a failed
    // command must also bring a text in "error".
    if (answer["ok"] == false) throw CommandError(command + ": " + answer["error"].get<std::string>());
}

void Gallery::show(const std::string& window, const std::string& page, double seconds) {
    const UIManager& manager = UIManager::Singleton();
    const double longestWait = 10;
    // The result is dropped: a window whose animation isn't reported as finished within 600 frames
    // is still shown, as long as it is open.
    driver.rig.waitUntil([&] { return manager.IsWindowOpenAnimationCmp(window); }, longestWait);
    driver.rig.wait(seconds);
    // Checked after the wait, because a window may close by itself while the frames pass.
    if (!manager.IsOpen(window)) throw CommandError(window + " is not open; on top is " + manager.GetTopWindow());
    visitor(*manager.GetWindow(window), page.empty() ? window : window + ", " + page);
}

void Gallery::showAndClose(const std::string& window, double seconds) {
    show(window, "", seconds);
    close(window);
}

void Gallery::popUp(const std::string& window, int message, const std::any& parameter) {
    UIManager::Singleton().Open(window, UILayer::HUD3, true);
    // Message 0 stands for none. Others are sent after the opening, when there is a window to
    // receive them.
    if (message != 0) UIManager::Singleton().SendMessage(window, message, parameter);
    showAndClose(window);
}

void Gallery::close(const std::string& window) {
    UIManager::Singleton().Close(window);
    // Gives the closing 24 frames before the next command.
    run("wait 0.4");
}

void Gallery::clearHomeScreen() {
    const UIManager& manager = UIManager::Singleton();
    run("wait 0.5");
    // Closing one window can bring up another that was waiting, so the top is asked for anew in
    // each round.
    while (manager.GetTopWindow() != "MainWindow") {
        // Without the home screen, closing windows could not bring it to the top, so the loop ends
        // in an error.
        if (!manager.IsOpen("MainWindow")) throw CommandError("the home screen is not open");
        close(manager.GetTopWindow());
    }
}

void Gallery::loseRun() {
    run("autoplay 1");
    // The second of autoplay has to come first: it puts a run in progress, with a host to take
    // damage. The host then loses exactly the health it has left.
    CarPlayer& host = *LevelRuntime::Singleton()->host;
    host.SubHP(host.hp());
}

void Gallery::winRun() {
    run("autoplay 120");
}

}  // namespace ironlane::drive
