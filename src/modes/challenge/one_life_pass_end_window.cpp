#include "modes/challenge/one_life_pass_end_window.h"

#include <utility>

#include "data/archive.h"
#include "framework/logic_scene_manager.h"
#include "framework/names/texts.h"
#include "modes/challenge/one_life_pass_scene.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/remote/remote_config.h"

namespace ironlane {
namespace {

constexpr const char* rewardReason = "challenge_double";

}  // namespace

void OneLifePassEndWindow::OnInit() {
    BoundWindow::OnInit();
    uis.endBtn->onClick.set({this, &OneLifePassEndWindow::onEnd});
    uis.end1Btn->onClick.set({this, &OneLifePassEndWindow::onEnd1});
    uis.adGetBtn->onClick.set({this, &OneLifePassEndWindow::onDoubleGet});
    challengeCfg = &OneLifePassScene::currentStage();
    uis.haveAdCtr->setPage(challengeCfg->isDouble() ? "yes" : "no");
}

void OneLifePassEndWindow::OnShown() {
    if (const RewardItemItem* rewardCfg = Archive::GetOneLifeCurLevelRewardCfg()) {
        const RewardItem drawn = UIManagerExtension::drawReward(*rewardCfg);
        rewardItemCfg = configs().itemSet.GetItem(drawn.itemId);
        rewardCount = drawn.count;
    }
    if (rewardItemCfg) UIManagerExtension::SetItemInfo(*uis.item.root, *rewardItemCfg, rewardCount);
    // Saved with the cleared stage, in this frame: a game that ends before the window closes pays it at its start.
    if (rewardItemCfg) UIManagerExtension::oweRewards({{rewardItemCfg->id(), rewardCount}});
    const bool isFinalStage = Archive::GetOneLifePassCmpLevelCount() >= challengeStageCount - 1;
    uis.endBtn->setTextId(isFinalStage ? Text::ChallengeFinish : Text::ChallengeClaim);
}

void OneLifePassEndWindow::OnClose() {
    // Any close pays what is owed (quitting, another window's close): else a cleared stage would pay nothing.
    if (!std::exchange(isPaid, true) && rewardItemCfg) {
        UIManagerExtension::oweRewards({});
        UIManagerExtension::grantReward({rewardItemCfg->id(), rewardCount}, rewardReason);
    }
    RemoteConfig::Singleton().CheckInterstitial(AdSceneId::interOneLifePassSuccess);
}

void OneLifePassEndWindow::onEnd() {
    getReward(uis.endBtn, 1);
}

void OneLifePassEndWindow::onEnd1() {
    getReward(uis.end1Btn, 1);
}

void OneLifePassEndWindow::onDoubleGet() {
    AdSdkManager::ShowRewarded("ChallengeDouble", {this, [this] { getReward(uis.adGetBtn, 2); }});
}

void OneLifePassEndWindow::getReward(const ui::Widget* from, int mult) {
    // Paid once: an ad that succeeds after a plain button, or a second press, must not pay again.
    if (std::exchange(isPaid, true)) return;
    UIManagerExtension::oweRewards({});
    if (rewardItemCfg) UIManagerExtension::ShowRewards(rewardItemCfg->id(), mult * rewardCount, from, rewardReason);
    Back();
}

void OneLifePassEndWindow::Back() {
    CloseSelf();
    OneLifePassScene::logEnd(true);
    if (Archive::GetOneLifePassCmpLevelCount() >= challengeStageCount) return OneLifePassScene::finishAttempt();
    LogicSceneManager::Singleton().SendMessage(SceneMessage::LoadLevel);
}

}  // namespace ironlane
