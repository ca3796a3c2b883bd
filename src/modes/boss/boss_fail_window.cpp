/*
 * Settles a death in a boss fight as soon as it opens: the rewards are credited and the result is
 * logged before any button is pressed. The buttons then only decide whether an ad revives the car
 * or the fight is left.
 */
#include "modes/boss/boss_fail_window.h"

#include "battle/battle_messages.h"
#include "data/archive.h"
#include "modes/boss/boss_scene.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {

void BossFailWindow::OnInit() {
    BoundWindow::OnInit();
    uis.adBtn->onClick.set({this, &BossFailWindow::OnAd});
    uis.exitBtn->onClick.set({this, &BossFailWindow::OnExit});
    const bossItem& boss = *Archive::GetBossCfg();
    BossScene::showRewards(*uis.rewardList, boss);
    for (const RewardItemItem* row : UIManagerExtension::rewardRows(boss.rewardIds()))
        Archive::AddItemCount(row->itemId(), row->count()[0]);
    // The stored level counts beaten bosses, so the one being fought is the next: after two wins
    // this logs 3.
    BossScene::logEnd("fail", Archive::GetBossLevel() + 1);
    GameEvents::adOffered(AdSceneId::BossContinue);
}

void BossFailWindow::OnAd() {
    const auto revive = [this] {
        // An ad that ends after the window was left would revive a car in a finished fight.
        if (!IsShow()) return;
        CloseSelf();
        LevelRuntime::Singleton()->Rebirth();
    };
    AdSdkManager::ShowRewarded(AdSceneId::BossContinue, {this, revive});
}

void BossFailWindow::OnExit() {
    CloseSelf();
    // The battle window would otherwise stay open over the home screen.
    UIManager::Singleton().Close(BattleMessage::Window);
    BossScene::leave();
}

}  // namespace ironlane
