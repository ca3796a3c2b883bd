/*
 * Shows how the selected car can be unlocked and carries the unlocking out. showUnlocking draws
 * the progress in pieces and passes the car's two ways to showUnlockWay, which turns the slot to
 * the right page and binds its button. Pieces end in merge, while watched ads give the car
 * directly, without pieces; the remaining ways lead to the shop, the challenge or the board. The
 * code relies on curCarCfg, suipianCfg and suiPianCount being set for the same car.
 */
#include <fmt/core.h>

#include "data/archive.h"
#include "framework/logic_scene_manager.h"
#include "framework/lookup.h"
#include "framework/names/texts.h"
#include "framework/names/windows.h"
#include "framework/ui/ui_manager.h"
#include "home/garage/cars_page.h"
#include "home/garage/garage_events.h"
#include "screens/prices.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_sdk_manager.h"

namespace ironlane {
namespace {

constexpr float progressTweenTime = 0.1f;  ///< Seconds.

/// The pages of an unlock way's controller are named as the members of `CarUnlockWay`.
constexpr auto wayPages = members(CarUnlockWay());

void goToShop() {
    UIManager::Singleton().SendMessage(WinResConfig::MainWindow.name, MainWindowMessage::ShowShop);
}

// The challenge counts as open when the archive call returns true and leaves no seconds to wait.
// The same call fills in the index that is stored once the scene has been entered.
void goToChallenge() {
    int openLastTime = 0;
    int index = 0;
    if (!Archive::UpdateOneLifePassActiveState(openLastTime, index) || openLastTime > 0)
        return UIManagerExtension::ShowTip(Text::NotOpenYet);
    LogicSceneManager::Singleton().EnterScene("MainScene");
    Archive::SetOneLifePassActiveIndex(index);
    UIManager::Singleton().Open(WinResConfig::OneLifePassInfoWindow.name, UILayer::HUD1, true);
}

void goToBoard() {
    if (!Archive::IsDaFuWengOpen()) return UIManagerExtension::ShowTip(Text::NotOpenYet);
    LogicSceneManager::Singleton().EnterScene("DaFuWengScene");
}

}  // namespace

void CarsPage::showUnlocking() {
    const CarItem& car = *curCarCfg;
    // The same limit as in merge: if 30 pieces are needed, 29 show "notfull" and 30 show "full".
    uis.suiPianStateCtr->setPage(suiPianCount < car.unlockSuiPianCount() ? "notfull" : "full");
    uis.suipianProgress->setMax(car.unlockSuiPianCount());
    uis.suipianProgress->tweenValue(suiPianCount, progressTweenTime);
    UIManagerExtension::setItemIcons(Lookup::child<ui::Panel>(*uis.suipianProgress, "iconItem"), *suipianCfg);

    // The slot is filled by position and its buttons share one type, so the compiler would not
    // notice two of them swapped. Keep the order of UnlockSlot's fields.
    showUnlockWay({*uis.unlockWay1Ctr, *uis.way1DiamondBtn, *uis.way1AdBtn, *uis.OpenBox1Btn, *uis.OneLifePass1Btn,
                   *uis.DaFuWeng1Btn},
                  car.unlockWay1(), car.way1Value());
    showUnlockWay({*uis.unlockWay2Ctr, *uis.way2DiamondBtn, *uis.way2AdBtn, *uis.OpenBox2Btn, *uis.OneLifePass2Btn,
                   *uis.DaFuWeng2Btn},
                  car.unlockWay2(), car.way2Value());
}

void CarsPage::showUnlockWay(const UnlockSlot& slot, CarUnlockWay way, int adsNeeded) {
    // The enum's value serves as the index, so the names must stand in the order of the values,
    // counted from 0.
    slot.way.setPage(wayPages.at(static_cast<std::size_t>(way)).first);
    switch (way) {
    case CarUnlockWay::None: return;
    case CarUnlockWay::AD:
        slot.adBtn.setText(fmt::format("{}/{}", Archive::GetCarUnlockAdCount(curCarCfg->id()), adsNeeded));
        GameEvents::adOffered(AdSceneId::CarPurchase);
        // adsNeeded is captured by value because the click comes long after this call has
        // returned.
        return slot.adBtn.onClick.set({this, [this, adsNeeded] { watchUnlockAd(adsNeeded); }});
    case CarUnlockWay::OpenBox: return slot.openBoxBtn.onClick.set(goToShop);
    case CarUnlockWay::Diamond:
        slot.diamondBtn.setText(std::to_string(suipianCfg->normalPrice()));
        Lookup::child(slot.diamondBtn, "iconLoader").setIcon(UIManagerExtension::GetItemUrl(suipianCfg->icon()));
        return slot.diamondBtn.onClick.set({this, &CarsPage::buyPiece});
    case CarUnlockWay::OneLifePass: return slot.oneLifePassBtn.onClick.set(goToChallenge);
    case CarUnlockWay::DaFuWeng: return slot.daFuWengBtn.onClick.set(goToBoard);
    }
}

// Whether this ad is the last one is settled at the tap: with 3 needed, a count of 2 makes it the
// last, a count of 1 does not. carId is captured too, so the ad counts for the car it was started
// for even if another is selected by the time it ends.
void CarsPage::watchUnlockAd(int adsNeeded) {
    const int carId = curCarCfg->id();
    const int adCount = Archive::GetCarUnlockAdCount(carId);
    if (adCount >= adsNeeded) return;
    const auto onWatched = [this, carId, isLast = adCount + 1 >= adsNeeded] {
        Archive::AddCarUnlockAdCount(carId);
        if (isLast) {
            Archive::GetCar(carId);
            GarageEvents::unlocked(carId, "ads");
        }
        Refresh();
    };
    AdSdkManager::ShowRewarded(AdSceneId::CarPurchase, {this, onWatched});
}

void CarsPage::buyPiece() {
    const int price = suipianCfg->normalPrice();
    if (!Prices::checkAffordable(ItemId::Diamond, price)) return;
    // The piece is added before the diamonds are taken, so anything that reacts to the payment
    // finds it already counted.
    Archive::AddItemCount(suipianCfg->id(), 1);
    Archive::SubDiamond(price);
    GameEvents::itemsSpent(ItemId::Diamond, price, "car_purchase");
}

void CarsPage::merge() {
    const CarItem& car = *curCarCfg;
    const int needed = car.unlockSuiPianCount();
    // Asks the archive afresh instead of using the page's count, so a second tap finds the car
    // owned and spends nothing more. Pieces beyond the need stay: 35 with 30 needed leave 5.
    if (Archive::HaveCar(car.id()) || Archive::GetItemCount(car.suiPianId()) < needed) return;

    Archive::SubItemCount(car.suiPianId(), needed);
    Archive::GetCar(car.id());
    Archive::SetHaveMerge();
    GarageEvents::unlocked(car.id(), "bluePrint");
    GameEvents::itemsSpent(car.suiPianId(), needed, "car_compound");
    Refresh();
    celebrate();
}

}  // namespace ironlane
