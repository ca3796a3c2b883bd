#include "modes/run/fail_window.h"
#include "framework/names/windows.h"

#include "battle/battle_messages.h"
#include "battle/cars/actor.h"
#include "battle/level/level_runtime.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "framework/logic_scene_manager.h"
#include "framework/object_timers.h"
#include "modes/run/run_report.h"
#include "platform/input/input.h"
#include "platform/ui/screen.h"
#include "screens/guide_manger.h"
#include "screens/window_messages.h"
#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

constexpr float countdownTime = 10;

}  // namespace

void FailWindow::OnInit() {
    BoundWindow::OnInit();
    holdsTouchesWhileClosing = true;
    uis.adBtn->onClick.set({this, &FailWindow::OnAd});
    uis.bianqiangBtn->onClick.set({this, &FailWindow::OnBeStronger});
}

void FailWindow::OnShown() {
    const LevelStatistics& run = LevelRuntime::Singleton()->statistics;
    levelcfg = Archive::GetCurLevelItem();
    totalBaseReward = isBonusLevel(*levelcfg) ? 0 : Tuning::KillCoins() * run.killAICount;
    uis.levelTypeCtr->setPage(isBonusLevel(*levelcfg) ? "diamond" : "normal");
    uis.rewardCountTxt->setNumber(totalBaseReward);
    startCooldown();
    GameEvents::adOffered(adPlacement());
    deadReason = run.hostDeadReason;
    if (deadReason == DeathReason::NoHealth) GuideManger::Singleton().OpenGuide(uis.bianqiangBtn, "bianqiang");
}

const char* FailWindow::adPlacement() const {
    return isBonusLevel(*levelcfg) ? AdSceneId::BonusContinue : AdSceneId::NormalContinue;
}

void FailWindow::startCooldown() {
    cancelCooldown();
    // A window already closed would count down and give up the run behind the next one.
    if (!IsShow()) return;
    const auto showTimeLeft = [this](float share) { uis.countdownImage->setFillAmount(share); };
    ObjectTimers::value(contentPane(), 1, 0, countdownTime, showTimeLeft)
        ->onComplete({this, &FailWindow::onCountdownOver});
}

void FailWindow::onCountdownOver() {
    // A finger that came down on one of the buttons before the end still makes its choice when it lifts.
    if (!Input::isHeld(0) || !ui::screen().isTouchOverUi()) return BackToLevelStart();
    ObjectTimers::waitForNextFrameCall(contentPane(), {this, &FailWindow::onCountdownOver});
}

void FailWindow::cancelCooldown() {
    ObjectTimers::cancel(contentPane());
}

void FailWindow::OnAd() {
    cancelCooldown();
    AdSdkManager::ShowRewarded(adPlacement(), {this, &FailWindow::revive}, {this, &FailWindow::startCooldown});
}

void FailWindow::revive() {
    // An ad that ends after the window was left would revive a car in a finished run and pay its kill coins twice.
    if (!IsShow()) return;
    AnalyticsEvent("ads");
    Back();
    LevelRuntime::Singleton()->Rebirth();
}

void FailWindow::OnBeStronger() {
    giveUp("close");
    UIManager::Singleton().SendMessage(WinResConfig::MainWindow.name, MainWindowMessage::ShowGarage);
    if (deadReason == DeathReason::NoHealth)
        GuideManger::Singleton().OpenGuide("MainWindow/CarsPage/baoyangBtn", "bianqiang1");
}

void FailWindow::BackToLevelStart() {
    // The guide may still point at this window's button.
    GuideManger::Singleton().CloseGuide();
    giveUp("autoskip");
}

void FailWindow::giveUp(std::string_view continueReason) {
    AnalyticsEvent(continueReason);
    UIManager::Singleton().Close(BattleMessage::Window);
    Back();
    LogicSceneManager::Singleton().SendMessage(SceneMessage::ReStart);
}

void FailWindow::Back() {
    if (!isBonusLevel(*levelcfg)) Archive::AddCoin(totalBaseReward);
    CloseSelf();
}

void FailWindow::AnalyticsEvent(std::string_view continueReason) const {
    RunReport{.result = RunReport::Result::Fail, .behavior = continueReason, .baseReward = totalBaseReward}.log();
}

}  // namespace ironlane
