#include "modes/challenge/one_life_pass_end_window.h"

#include <utility>

#include "data/archive.h"
#include "framework/logic_scene_manager.h"
#include "modes/challenge/one_life_pass_scene.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/remote/remote_config.h"

namespace ironlane {
namespace {

constexpr int finishText = 1919;
constexpr const char* rewardReason = "challenge_double";

}  // namespace

void OneLifePassEndWindow::OnInit() {
    BoundWindow::OnInit();
    for (ui::Button* button : {uis.endBtn, uis.end1Btn})
        button->onClick.set({this, [this, button] { getReward(button, 1); }});
    uis.adGetBtn->onClick.set({this, &OneLifePassEndWindow::onDoubleGet});
    uis.haveAdCtr->setPage(OneLifePassScene::currentStage().isDouble() ? "yes" : "no");
}

void OneLifePassEndWindow::OnShown() {
    reward = UIManagerExtension::drawReward(*Archive::GetOneLifeCurLevelRewardCfg());
    UIManagerExtension::SetItemInfo(*uis.item.root, reward.itemId, reward.count);
    if (Archive::GetOneLifePassCmpLevelCount() >= challengeStageCount - 1) uis.endBtn->setTextId(finishText);
}

void OneLifePassEndWindow::OnClose() {
    if (!std::exchange(isPaid, true)) UIManagerExtension::grantReward(reward, rewardReason);
    RemoteConfig::Singleton().CheckInterstitial(AdSceneId::interOneLifePassSuccess);
}

void OneLifePassEndWindow::onDoubleGet() {
    AdSdkManager::ShowRewarded("ChallengeDouble", {this, [this] { getReward(uis.adGetBtn, 2); }});
}

void OneLifePassEndWindow::getReward(const ui::Widget* from, int mult) {
    if (std::exchange(isPaid, true)) return;
    UIManagerExtension::ShowRewards(reward.itemId, mult * reward.count, from, rewardReason);
    Back();
}

void OneLifePassEndWindow::Back() {
    CloseSelf();
    OneLifePassScene::logEnd(true);
    if (Archive::GetOneLifePassCmpLevelCount() >= challengeStageCount) return OneLifePassScene::finishAttempt();
    LogicSceneManager::Singleton().SendMessage(SceneMessage::LoadLevel);
}

}  // namespace ironlane
