/*
 * Drives the main road's run from the save. Init loads the saved level, and Show and Hide switch
 * that level, its events and the camera on and off without unloading it. Later loads may also
 * queue a try-out offer. A death adds to the saved fail count, while a win opens the end window
 * and only then moves the save on.
 */
#include "modes/run/main_scene.h"
#include "framework/names/windows.h"

#include "battle/camera/follow_camera.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "framework/ui/ui_manager.h"
#include "modes/run/run_report.h"
#include "modes/run/try_out_window.h"
#include "platform/math/random.h"
#include "screens/ui_manager_extension.h"
#include "screens/window_messages.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/game_events.h"
#include "services/launch_hooks.h"

namespace ironlane {
namespace {

constexpr int signPriority = 2;

}  // namespace

MainScene::MainScene()
    : RunScene({GameLevelType::Normal, WinResConfig::MainWindow.name, WinResConfig::FailWindow.name,
                WinResConfig::EndWindow.name}) {}

void MainScene::Init() {
    ExitDestory = false;
    Archive::GetCar(Tuning::GarageCars()[0]);
    // Passing true for launch skips CheckTryOut, so the level loaded here brings no try-out offer.
    LoadLevel(GameLevelType::Normal, true);
    global<LaunchHooks>().CheckOffline();
    if (Archive::CanSign()) UIManagerExtension::RegisterPopup(WinResConfig::SignWindow.name, signPriority);
}

// The level type is ignored: what gets loaded is whatever level the save points at.
void MainScene::LoadLevel(GameLevelType, bool launch) {
    replaceLevel(*Archive::GetCurLevelItem());
    if (!launch) CheckTryOut();
}

void MainScene::CheckTryOut() const {
    // A copy, since owned cars are erased from it. With ids 3, 5 and 7 and car 5 owned, the pick
    // is between 3 and 7; with all owned, no offer is queued.
    IntList candidates = levelCfg->tryRandomCarIds();
    std::erase_if(candidates, Archive::HaveCar);
    if (candidates.empty()) return;
    UIManagerExtension::RegisterPopup(TryOutWindow::className, PopupWindowInfo::defaultPriority,
                                      TryOutWindow::offerCarMessage, Random::pick(candidates));
}

void MainScene::Show() {
    LevelRuntime& level = *LevelRuntime::Singleton();
    RegistEvent();
    if (!isReInit) level.CreateHost();
    UIManager::Singleton().SendMessage(WinResConfig::MainWindow.name, MainWindowMessage::ShowBattle);
    level.setEnabled(true);
    FollowCamera::Singleton()->ShowCamera();
}

void MainScene::Hide() {
    LevelRuntime::Singleton()->setEnabled(false);
    UnRegistEvent();
    FollowCamera::Singleton()->HideCamera();
}

void MainScene::onRunBegun() {
    AnalyticsManager::LogEvent("gt_start_play",
                               {{"play_type", playType(*levelCfg)}, {"map_level", GameEvents::mapLevel()}});
}

void MainScene::OnHostDead(int evtId, const std::any& para) {
    RunScene::OnHostDead(evtId, para);
    Archive::AddLevelFaileCount();
}

void MainScene::CheckRate(const Action& callBack) {
    if (!Archive::RateLike() && std::ranges::count(Tuning::RatingLevels(), GameEvents::mapLevel()) > 0)
        UIManagerExtension::OpenRate({});
    // Runs within this call whether or not a rating was opened, so GameEnd's changes to the save
    // never hang on the player's answer.
    callBack();
}

void MainScene::GameEnd() {
    CheckRate([this] {
        // The end window opens first: it reads the level that was played from the save.
        RunScene::GameEnd();
        Archive::AddLevelIndex();
        // RunReport relies on this when the end window closes: with 4 levels passed before, the
        // win makes it 5 and is reported as map_level 5.
        Archive::AddPassLevelCount();
    });
}

}  // namespace ironlane
