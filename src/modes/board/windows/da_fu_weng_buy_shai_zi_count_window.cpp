/*
 * Sells dice at the prices and amounts set in the tuning. Both ways end in GetShaiZi, which
 * credits the dice and starts their flight, and each then reports the gain under its own method
 * name. The window stays open after a purchase, so that the player can buy again.
 */
#include "modes/board/windows/da_fu_weng_buy_shai_zi_count_window.h"
#include "framework/names/windows.h"

#include "data/archive.h"
#include "data/config/fixed_ids.h"
#include "data/config/tuning.h"
#include "framework/names/texts.h"
#include "screens/item_flight.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {}  // namespace

void DaFuWengBuyShaiZiCountWindow::OnInit() {
    ClosableWindow::OnInit();
    uis.diamondBtn->setText(std::to_string(Tuning::DicePrice()));
    uis.diamondBuyCountTxt->setText("+" + std::to_string(Tuning::DiceBought()));
    uis.adBuyCountTxt->setText("+" + std::to_string(Tuning::DiceForAd()));
    uis.diamondBtn->onClick.set({this, &DaFuWengBuyShaiZiCountWindow::buyWithDiamonds});
    uis.adBtn->onClick.set({this, &DaFuWengBuyShaiZiCountWindow::buyWithAd});
    GameEvents::adOffered(AdSceneId::DaFuWengShaiZi);
}

void DaFuWengBuyShaiZiCountWindow::buyWithDiamonds() {
    constexpr const char* method = "dafuwong_buy_gem";
    // A price equal to the balance can still be paid; with less, nothing is taken and a tip is
    // shown.
    if (Archive::GetDiamond() < Tuning::DicePrice()) return UIManagerExtension::ShowTip(Text::TooFewDiamonds);
    Archive::SubDiamond(Tuning::DicePrice());
    GetShaiZi(uis.diamondBtn, Tuning::DiceBought());
    GameEvents::itemsGained(ItemId::Die, Tuning::DiceBought(), method);
    GameEvents::itemsSpent(ItemId::Diamond, Tuning::DicePrice(), method);
}

void DaFuWengBuyShaiZiCountWindow::buyWithAd() {
    // The callback holds the button and not the window, so dice earned by the ad are credited even
    // if the window closed meanwhile.
    AdSdkManager::ShowRewarded(AdSceneId::DaFuWengShaiZi, [button = Ref<ui::Widget>(*uis.adBtn)] {
        GetShaiZi(button, Tuning::DiceForAd());
        GameEvents::itemsGained(ItemId::Die, Tuning::DiceForAd(), "dafuwong_buy_ad");
    });
}

// The dice are in the archive before the flight starts; the flight is only for show and credits
// nothing.
void DaFuWengBuyShaiZiCountWindow::GetShaiZi(const ui::Widget* startUIObj, int count) {
    Archive::AddItemCount(ItemId::Die, count);
    UIManager::Singleton().OpenWithMsg(WinResConfig::ItemFlyWindow.name, UILayer::Notice, ItemFlyMessage::Dice,
                                       DiceFlight{FlightOrigin::at(startUIObj), count});
}

}  // namespace ironlane
