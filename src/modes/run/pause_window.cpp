/*
 * Stops time on any message and gives the earlier speed back when hidden. Leaving for the main
 * screen also reports the run as incomplete and asks for a restart.
 */
#include "modes/run/pause_window.h"

#include "framework/logic_scene_manager.h"
#include "modes/run/run_report.h"
#include "platform/scene/game_time.h"
#include "screens/switch_toggles.h"
#include "services/ads/ad_sdk_manager.h"

namespace ironlane {

void PauseWindow::OnInit() {
    DismissibleWindow::OnInit();
    uis.contineBtn->onClick.set({this, &PauseWindow::back});
    uis.backToMainBtn->onClick.set({this, &PauseWindow::backToMain});
    AdSdkManager::ShowNative();
}

void PauseWindow::OnShown() {
    SwitchToggles::bind(*uis.soundToggleBtn, *uis.musicToggleBtn, *uis.vibrationToggleBtn);
}

void PauseWindow::HandleMessage(int, const std::any&) {
    // Only the first message saves the speed: a second one would save the 0 set below, and hiding
    // would leave the game frozen.
    if (!oldTimeScale) oldTimeScale = Time::scale();
    Time::setScale(0);
}

void PauseWindow::OnHide() {
    if (oldTimeScale) Time::setScale(*oldTimeScale);
    oldTimeScale.reset();
}

void PauseWindow::OnClose() {
    AdSdkManager::HideNative();
}

void PauseWindow::backToMain() {
    UIManager::Singleton().CloseAllWindow(true);
    // Logged before the restart, because the report reads the level still loaded.
    RunReport{RunReport::Result::Incomplete}.log();
    LogicSceneManager::Singleton().SendMessage(SceneMessage::ReStart);
}

}  // namespace ironlane
