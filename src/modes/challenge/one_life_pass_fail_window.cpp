/*
 * Offers a player who died in the challenge one car, picked at random from the stage's list. A
 * watched ad leads through revive back into the same run, while both exit buttons end the attempt.
 */
#include "modes/challenge/one_life_pass_fail_window.h"

#include "battle/battle_messages.h"
#include "data/archive.h"
#include "data/table_extension.h"
#include "framework/names/texts.h"
#include "modes/challenge/one_life_pass_scene.h"
#include "platform/math/random.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {}  // namespace

void OneLifePassFailWindow::OnInit() {
    BoundWindow::OnInit();
    uis.adBtn->onClick.set({this, &OneLifePassFailWindow::OnAd});
    uis.exitBtn->onClick.set({this, &OneLifePassFailWindow::OnExit});
    uis.chongxintiaozhanBtn->onClick.set({this, &OneLifePassFailWindow::OnExit});
    const int revivesLeft = Archive::GetOneLifePassRebirthAdCount();
    uis.haveAdCountCtr->setPage(revivesLeft > 0 ? "yes" : "no");
    uis.adBtn->setText(TableExtension::GetLanguageTextFormat(Text::ChallengeRevive, revivesLeft));
    // Picked once and kept in the field, so that the icon shown and the car given at the revival
    // are the same.
    tryOutCarId = Random::pick(OneLifePassScene::currentStage().reviveRandomCarIds());
    // The tables must hold the car and its suiPianId item, since both results are dereferenced
    // here.
    const itemItem& piece = *configs().itemSet.GetItem(configs().CarSet.GetItem(tryOutCarId)->suiPianId());
    uis.iconLoader->setUrl(UIManagerExtension::GetItemUrl(piece.packIcon()));
}

void OneLifePassFailWindow::OnShown() {
    // Logged on showing, before the player chooses, so a death that is followed by a revival is
    // reported too.
    OneLifePassScene::logEnd(false);
    GameEvents::adOffered(AdSceneId::OneLifePassFuhuo);
}

void OneLifePassFailWindow::OnAd() {
    AdSdkManager::ShowRewarded(AdSceneId::OneLifePassFuhuo, {this, &OneLifePassFailWindow::revive});
}

void OneLifePassFailWindow::revive() {
    // An ad that ends after the window was left would spend a revival on a finished attempt.
    if (!IsShow()) return;
    Archive::SubOneLifePassRebirthAdCount();
    CloseSelf();
    // Set before Rebirth, so that the offered car is already in place when the revival runs.
    LevelRuntime::Singleton()->tryOutCarId = tryOutCarId;
    LevelRuntime::Singleton()->Rebirth();
}

void OneLifePassFailWindow::OnExit() {
    CloseSelf();
    UIManager::Singleton().Close(BattleMessage::Window);
    OneLifePassScene::finishAttempt();
}

}  // namespace ironlane
