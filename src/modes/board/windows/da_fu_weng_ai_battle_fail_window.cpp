/*
 * Offers the two ways on from a lost fight: a rewarded ad that revives the player on the board, or
 * giving up. The give-up button only opens the question on top, and this window stays until the
 * answer.
 */
#include "modes/board/windows/da_fu_weng_ai_battle_fail_window.h"

#include "modes/board/da_fu_weng_scene.h"
#include "modes/board/windows/da_fu_weng_ai_battle_give_up_tip_window.h"
#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {

void DaFuWengAIBattleFailWindow::OnInit() {
    BoundWindow::OnInit();
    uis.giveupBtn->onClick.set(
        [] { UIManager::Singleton().Open<DaFuWengAIBattleGiveUpTipWindow>(UILayer::HUD3, true); });
    uis.adBtn->onClick.set(
        {this, [this] {
             AdSdkManager::ShowRewarded(AdSceneId::DaFuWengFuhuo, {this, &DaFuWengAIBattleFailWindow::revive});
         }});
    GameEvents::adOffered(AdSceneId::DaFuWengFuhuo);
}

void DaFuWengAIBattleFailWindow::revive() {
    // The ad can end after the window has gone, and the board must not revive then.
    if (!IsShow()) return;
    if (DaFuWengScene* board = DaFuWengScene::instance()) board->Rebirth();
    CloseSelf();
}

}  // namespace ironlane
