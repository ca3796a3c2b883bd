#include "modes/boss/boss_end_window.h"

#include <utility>

#include "data/archive.h"
#include "modes/boss/boss_scene.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_sdk_manager.h"

namespace ironlane {
namespace {

constexpr const char* rewardReason = "boss_double";

}  // namespace

void BossEndWindow::OnInit() {
    BoundWindow::OnInit();
    uis.endBtn->onClick.set({this, [this] { onEnd(1); }});
    uis.adGetBtn->onClick.set({this, &BossEndWindow::onAd});
    beaten = Archive::GetBossCfg();
    BossScene::showRewards(*uis.rewardList, *beaten);
    Archive::AddBossLevel();
    UIManagerExtension::oweRewards(getReward(1));
}

void BossEndWindow::onAd() {
    AdSdkManager::ShowRewarded("BossDouble", {this, [this] { onEnd(2); }});
}

void BossEndWindow::onEnd(int mult) {
    // Paid once: an ad that succeeds after the plain button, or a second press, must not pay again.
    if (std::exchange(isPaid, true)) return;
    UIManagerExtension::oweRewards({});
    UIManagerExtension::ShowRewards(getReward(mult), uis.endBtn, rewardReason);
    Back();
    BossScene::leave();
}

void BossEndWindow::OnClose() {
    // Any close pays what is owed (quitting, another window's close): else a won fight would pay nothing.
    if (std::exchange(isPaid, true)) return;
    UIManagerExtension::oweRewards({});
    for (const RewardItem& reward : getReward(1)) UIManagerExtension::grantReward(reward, rewardReason);
}

RewardList BossEndWindow::getReward(int mult) const {
    RewardList rewards;
    for (const RewardItemItem* row : UIManagerExtension::rewardRows(beaten->rewardIds()))
        rewards.push_back({row->itemId(), mult * row->count()[0]});
    return rewards;
}

void BossEndWindow::Back() {
    CloseSelf();
    BossScene::logEnd("success", Archive::GetBossLevel());
}

}  // namespace ironlane
