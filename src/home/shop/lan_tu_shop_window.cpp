/*
 * Offers pieces of two cars, the left one for diamonds and the right one for an ad or free,
 * besides an ad that gives diamonds. chooseCars() settles both car ids first, and the cards,
 * prices and icons are all derived from them. A granted piece goes through givePiece(), which
 * saves it, redraws both cards, flies an icon to the card and hides the button used. Hidden
 * buttons count as no longer on offer, so each one gives its reward once per opening.
 */
#include "home/shop/lan_tu_shop_window.h"
#include "framework/lookup.h"
#include "framework/names/windows.h"

#include <fmt/core.h>

#include "battle/level/level_runtime.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "framework/utils.h"
#include "modes/run/end_window.h"
#include "screens/prices.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

using UIManagerExtension::GetItemUrl;

constexpr int nearlyThere = 5;      ///< A card with fewer pieces missing says so.
constexpr float fillTime = 0.3f;    ///< Seconds.
constexpr float flightTime = 0.5f;  ///< Seconds.
constexpr int flightOrder = 10;

// The id must be in the car table, since the result is dereferenced unchecked.
const CarItem& carOf(int id) {
    return *configs().CarSet.GetItem(id);
}

// Zero or negative once the player has enough pieces.
int missingPieces(const CarItem& car) {
    return car.unlockSuiPianCount() - Archive::GetItemCount(car.suiPianId());
}

/// Grades rank by their first letter, a later one being better.
char gradeOf(int carId) {
    // A car without a grade gets the lowest rank, so it counts as below any graded car.
    const std::string& grade = carOf(carId).quality();
    return grade.empty() ? '\0' : grade.front();
}

/// Of the cars that still lack pieces; 0 when there is none.
int closestToUnlocking(const IntList& cars) {
    int closest = 0;
    for (int id : cars) {
        const int missing = missingPieces(carOf(id));
        // Skips cars already owned and those with enough pieces, which need no more.
        if (Archive::HaveCar(id) || missing <= 0) continue;
        // The strict comparison keeps the earlier car on a tie: with 12, 7 and 7 pieces missing,
        // the second is chosen.
        if (closest == 0 || missing < missingPieces(carOf(closest))) closest = id;
    }
    return closest;
}

/// Any car, when none has a lower grade.
int randomCarBelow(int carId, const IntList& cars) {
    // Shuffling a copy makes the first match a random one and leaves the caller's list in its
    // order.
    IntList shuffled = cars;
    ListExtension::Shuffle(shuffled);
    const auto lower = std::ranges::find_if(shuffled, [&](int id) { return gradeOf(id) < gradeOf(carId); });
    return lower != shuffled.end() ? *lower : Random::pick(cars);
}

}  // namespace

void LanTuShopWindow::OnInit() {
    BoundWindow::OnInit();
    uis.closeBtn->onClick.set({this, &LanTuShopWindow::CloseSelf});
    uis.diamondBuyBtn->onClick.set({this, &LanTuShopWindow::OnDiamond});
    uis.adBtn->onClick.set({this, &LanTuShopWindow::OnAd});
    uis.directGetBtn->onClick.set({this, &LanTuShopWindow::onDirectGet});
    uis.adGetDiamondBtn->onClick.set({this, &LanTuShopWindow::onAdGetDiamond});

    // Must come first: until then both ids are 0, and showCards() and pieceOf() look cars up by
    // them.
    chooseCars();
    showCards(false);
    uis.diamondBuyBtn->setText(std::to_string(pieceOf(true).discountPrice()));
    Lookup::child(*uis.diamondBuyBtn, "iconLoader").setIcon(GetItemUrl(pieceOf(true).icon()));
    // The free piece's button too: else it pictures the layout's stand-in piece, not the tried car's that it gives.
    for (ui::Button* button : {uis.adBtn, uis.directGetBtn})
        Lookup::child(*button, "iconLoader").setIcon(GetItemUrl(pieceOf(false).icon()));
    // The flag is read before the next line clears it, so "yes" appears on the first opening only.
    uis.firstCtr->setPage(Archive::FirstOpenLanTuShop() ? "yes" : "no");
    Archive::SetNotFirstOpenLanTuShop();
    uis.adGetDiamondBtn->setText(fmt::format("+{}", Tuning::BlueprintAdDiamonds()));
}

void LanTuShopWindow::chooseCars() {
    IntList cars = Tuning::GarageCars();
    // Ids missing from the car table are dropped here because carOf() can't handle them.
    std::erase_if(cars, [](int id) { return !configs().CarSet.GetItem(id); });
    const LevelRuntime* level = LevelRuntime::Singleton();
    // The car being tried out comes first; without a running level or a try-out, the selected car
    // takes its place.
    rightCarId = level && level->tryOutCarId > 0 ? level->tryOutCarId : Archive::GetCurSelectCarId();
    leftCarId = closestToUnlocking(cars);
    if (leftCarId == 0) leftCarId = randomCarBelow(rightCarId, cars);
}

const itemItem& LanTuShopWindow::pieceOf(bool isLeft) const {
    return *configs().itemSet.GetItem(carOf(isLeft ? leftCarId : rightCarId).suiPianId());
}

void LanTuShopWindow::showCards(bool animate) {
    initCardInfo(uis.item1, carOf(leftCarId), animate);
    initCardInfo(uis.item2, carOf(rightCarId), animate);
}

void LanTuShopWindow::initCardInfo(const MainHeChengStateCollect& card, const CarItem& car, bool animate) {
    const int pieces = Archive::GetItemCount(car.suiPianId());
    const int needed = car.unlockSuiPianCount();
    card.carQualityLoader->setUrl(GetItemUrl("garage_Grade" + car.quality()));
    card.countTxt->setText(fmt::format("{}/{}", pieces, needed));
    // For a car that needs 20 pieces, 20 or more show "canMerge", 16 to 19 show "will", and 15 or
    // fewer show "wait".
    card.stateCtr->setPage(pieces >= needed ? "canMerge" : needed - pieces < nearlyThere ? "will" : "wait");
    card.mergeBtn->onClick.set({this, &LanTuShopWindow::goToGarage});

    const std::string picture = GetItemUrl(configs().itemSet.GetItem(car.suiPianId())->packIcon());
    card.shadowLoader->setUrl(picture);
    card.iconLoader->setUrl(picture);
    // Testing for enough pieces first caps the share at 1 and avoids a division by zero when none
    // are needed.
    const float share = pieces >= needed ? 1 : static_cast<float>(pieces) / needed;
    if (!animate) return card.iconLoader->setFillAmount(share);
    ui::Loader& icon = *card.iconLoader;
    // The current fill is captured once as the start: going from 0.4 to 0.5, the icon stands at
    // 0.45 halfway.
    const auto fill = [&icon, from = icon.fillAmount(), share](float progress) {
        icon.setFillAmount(lerp(from, share, progress));
    };
    ui::Motion::start(icon, fillTime, fill);
}

void LanTuShopWindow::OnDiamond() {
    // A click that arrives after the window closed or the button was used up must not charge
    // again.
    if (!isOnOffer(*uis.diamondBuyBtn)) return;
    const int price = pieceOf(true).discountPrice();
    if (!Prices::checkAffordable(ItemId::Diamond, price)) return;
    Archive::SubDiamond(price);
    givePiece(true, *uis.diamondBuyBtn, "levelshop_gem");
}

void LanTuShopWindow::OnAd() {
    if (!isOnOffer(*uis.adBtn)) return;
    AdSdkManager::ShowRewarded("LevelShopBlueprint",
                               {this, [this] { givePiece(false, *uis.adBtn, "levelshop_ad_blueprint"); }});
}

void LanTuShopWindow::onDirectGet() {
    // The empty method keeps this free piece out of the log.
    if (isOnOffer(*uis.directGetBtn)) givePiece(false, *uis.directGetBtn, "");
}

void LanTuShopWindow::onAdGetDiamond() {
    if (!isOnOffer(*uis.adGetDiamondBtn)) return;
    // This reward is diamonds, not a piece, so it bypasses givePiece() and hides its button
    // itself.
    const auto onWatched = [this] {
        UIManagerExtension::ShowRewards(ItemId::Diamond, Tuning::BlueprintAdDiamonds(), uis.adGetDiamondBtn,
                                        "levelshop_ad_gem");
        uis.adGetDiamondBtn->setVisible(false);
    };
    AdSdkManager::ShowRewarded("LevelShopGem", {this, onWatched});
}

void LanTuShopWindow::givePiece(bool isLeft, ui::Button& usedButton, std::string_view method) {
    // Granted before the cards are redrawn, as they read the piece counts from the archive.
    UIManagerExtension::grantReward({pieceOf(isLeft).id(), 1}, method);
    showCards(true);
    flyIcon(isLeft);
    usedButton.setVisible(false);
}

void LanTuShopWindow::flyIcon(bool isLeft) {
    ui::Loader& icon = *uis.iconLoader;
    const ui::Widget& from = isLeft ? *uis.diamondBuyBtn : *uis.adBtn;
    const ui::Widget& card = *(isLeft ? uis.item1 : uis.item2).root;
    icon.setUrl(GetItemUrl(pieceOf(isLeft).icon()));
    icon.setSortingOrder(flightOrder);
    // Start and target are both converted to the coordinates of the icon's parent, because the
    // button and the card may sit in other containers.
    icon.setCentre(from.centreIn(*icon.parent()));
    icon.setVisible(true);
    // The target is a corner position, so half the icon's size is taken off the card's centre: an
    // 80 by 80 icon bound for (300, 200) moves to (260, 160).
    icon.moveTo(card.centreIn(*icon.parent()) - icon.size() / 2.0f, flightTime).onComplete({&icon, [&icon] {
                                                                                                icon.setVisible(false);
                                                                                            }});
}

void LanTuShopWindow::goToGarage() {
    // Both cards' merge buttons lead here, and a second tap must not send the messages again.
    if (IsClose()) return;
    CloseSelf();
    // The end window is told to take its reward before the main window is asked for the garage.
    UIManager::Singleton().SendMessage(EndWindow::className, EndWindow::TakeReward);
    UIManager::Singleton().SendMessage(WinResConfig::MainWindow.name, MainWindowMessage::ShowGarage);
}

}  // namespace ironlane
