/*
 * Draws one random event when the window opens and offers its item in two amounts, the larger one
 * for an ad. Both buttons end in take(), which grants the chosen amount and closes the window.
 */
#include "modes/board/windows/da_fu_weng_random_event_reward_window.h"

#include "data/config/fixed_ids.h"
#include "platform/math/random.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

// The ad placement depends on the item found; whatever is not diamonds, coins or dice shares the
// last one.
const char* placementFor(int itemId) {
    switch (itemId) {
    case ItemId::Diamond: return "DFWRandomGem";
    case ItemId::Coin: return "DFWRandomCoin";
    case ItemId::Die: return "DFWRandomDice";
    default: return "DFWRandomBlueprint";
    }
}

}  // namespace

void DaFuWengRandomEventRewardWindow::OnInit() {
    BoundWindow::OnInit();
    // The pointer refers to the row in the configuration, so both buttons later pay exactly what
    // was shown here.
    event = &Random::pick(configs().dafuwenRandomEventSet.getList());
    uis.titleTxt->setTextId(event->description());
    UIManagerExtension::SetItemInfo(*uis.rewardItem.root, event->ImtemId(), event->count());
    UIManagerExtension::SetItemInfo(*uis.adRewardItem.root, event->ImtemId(), event->adCount());

    const char* placement = placementFor(event->ImtemId());
    const Action takeMore{this, [this] { take(event->adCount()); }};
    uis.getBtn->onClick.set({this, [this] { take(event->count()); }});
    uis.adGetBtn->onClick.set([placement, takeMore] { AdSdkManager::ShowRewarded(placement, takeMore); });
    GameEvents::adOffered(placement);
}

void DaFuWengRandomEventRewardWindow::take(int count) {
    // Pays for one choice only: an ad that ends after the plain reward was taken finds the window
    // closed.
    if (!IsShow()) return;
    UIManagerExtension::ShowRewards(event->ImtemId(), count, nullptr, "dafuwong_suijishijian");
    CloseSelf();
}

}  // namespace ironlane
