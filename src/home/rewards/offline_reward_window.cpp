#include "home/rewards/offline_reward_window.h"
#include "framework/lookup.h"

#include "data/archive.h"
#include "data/table_extension.h"
#include "framework/names/texts.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

constexpr int mostPaidMinutes = 24 * 60;
constexpr int coinsPerMinute = 2;
constexpr int welcomeCoins = 500;
constexpr int adMultiple = 5;

}  // namespace

void OfflineRewardWindow::OnInit() {
    BoundWindow::OnInit();
    uis.closeBtn->onClick.set({this, &OfflineRewardWindow::claim});
    uis.doubleBtn->onClick.set({this, &OfflineRewardWindow::claimMultiple});
}

void OfflineRewardWindow::OnShown() {
    GameEvents::adOffered(AdSceneId::OfflineReward);
}

void OfflineRewardWindow::HandleMessage(int msgId, const std::any& para) {
    const int* minutes = unbox<int>(para);
    if (msgId != OpeningMessage::Offline || !minutes) return;

    offlineTime = *minutes;
    baseRewad = coinsPerMinute * std::min(offlineTime, mostPaidMinutes) + welcomeCoins;
    multRewad = adMultiple * baseRewad;
    uis.coinCountTxt->setNumber(baseRewad);
    uis.descTxt->setText(TableExtension::GetLanguageTextFormat(Text::MinutesAway, offlineTime));
    Lookup::child(*uis.doubleBtn, "multTxt").setText("x" + std::to_string(adMultiple));
    uis.doubleBtn->setText(std::to_string(multRewad));
}

void OfflineRewardWindow::claimMultiple() {
    AdSdkManager::ShowRewarded(AdSceneId::OfflineReward, {this, [this] { pay(multRewad); }});
}

void OfflineRewardWindow::pay(int coins) {
    // Both buttons in one frame, or an ad that ends after the close, would pay the absence twice.
    if (IsClose()) return;
    // Or a game that is killed while it has focus would pay for the same absence again.
    Archive::SetOfflineTime();
    UIManagerExtension::ShowRewards(ItemId::Coin, coins, uis.getBtn, "");
    CloseSelf();
}

}  // namespace ironlane
