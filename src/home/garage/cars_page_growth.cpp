/*
 * Shows and raises the selected car's level and modification. The show methods read the archive
 * and the tables into fields such as nextAttribute and gaiLiangCfg, and the button handlers act on
 * these, so the fields must be filled before a tap can count. A level is bought with coins, or,
 * where the next row is a big one, comes from an ad or from the end of a wait. Both big ways meet
 * in bigBaoYangDirect.
 */
#include "data/archive.h"
#include "data/table_extension.h"
#include "framework/lookup.h"
#include "framework/names/texts.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "home/garage/cars_page.h"
#include "home/garage/garage_events.h"
#include "screens/prices.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_sdk_manager.h"

namespace ironlane {
namespace {

constexpr float levelUpEffectTime = 3;  ///< Seconds.
constexpr int secondsPerMinute = 60;
/// Seconds for which the big level-up stays grey when a level bought for coins brings it in the coin button's place,
/// so that the next tap of a quick series, meant for coins, doesn't start an ad.
constexpr float bigLevelUpHold = 1;

// Call it after the archive has been raised: the archive counts from 0, so a stored 5 is reported
// as 6.
void reportLevelUp(int carId) {
    GarageEvents::grew(carId, "baoyang", Archive::GetCarLevel(carId) + 1);
}

}  // namespace

// The archive's level counts from 0 and carLevel from 1, so carLevel is also the index of the next
// row. With 10 rows, a stored 8 gives carLevel 9 and the last row; a stored 9 gives 10, a null
// nextAttribute and the "max" page.
void CarsPage::showLevel() {
    carLevel = Archive::GetCarLevel(curCarCfg->id()) + 1;
    uis.carLevelTxt->setText(TableExtension::GetLanguageTextFormat(Text::Level, carLevel));

    const bool canGrow = carLevel < std::ssize(curCarCfg->attribute());
    nextAttribute = canGrow ? TableExtension::GetCarAttribute(*curCarCfg, carLevel) : nullptr;
    if (!nextAttribute) return uis.baoyangStateCtr->setPage("max");
    uis.baoyangStateCtr->setPage(nextAttribute->bigBaoYang() ? "big" : "normal");
    Lookup::child(*uis.baoyangBtn, "coinCount").setText(std::to_string(nextAttribute->upgradeCoinCost()));
}

void CarsPage::baoYang() {
    if (!nextAttribute) return;
    const int carId = curCarCfg->id();
    const int cost = nextAttribute->upgradeCoinCost();
    if (!Prices::checkAffordable(ItemId::Coin, cost)) return;

    // Paying refreshes the page, which may take a big level-up at once.
    const int newLevel = carLevel + 1;
    // The level goes up before the coins go down, so the refresh set off by the payment already
    // shows the new level.
    Archive::AddCarLevel(carId);
    Archive::SubCoin(cost);
    celebrate();
    GameEvents::itemsSpent(ItemId::Coin, cost, "car_upgrade");
    GarageEvents::grew(carId, "baoyang", newLevel);
    // Read after the payment, so this is the page that the refresh has chosen for the new level.
    if (uis.baoyangStateCtr->page() == "big") holdBigLevelUp();
}

void CarsPage::holdBigLevelUp() {
    // Bound to the coin button: each refresh of the page cancels the timers of the big one.
    uis.bigBaoyangBtn->setEnabled(false);
    // This callback is what enables the button again, so the coin button's timers must not be
    // cancelled during the hold.
    ObjectTimers::delayedCall(uis.baoyangBtn, bigLevelUpHold, [button = Ref(uis.bigBaoyangBtn)] {
        if (button) button->setEnabled(true);
    });
}

// The first tick runs at once: it fills in the time left, and if the wait is already over it takes
// the level and no timer is started. Needs a nextAttribute, which the tick reads unchecked.
void CarsPage::startBigLevelUpWait() {
    GameEvents::adOffered(AdSceneId::CarBigUpgrade);
    if (!tickBigLevelUpWait()) return;
    ObjectTimers::loopCall(
        uis.bigBaoyangBtn, 1, [page = Ref(this)] { return page && page->tickBigLevelUpWait(); }, false);
}

// The time left is worked out anew from the archive on each tick, not counted down. An auto time
// of 30 minutes is passed on as 1800 seconds.
bool CarsPage::tickBigLevelUpWait() {
    const int wait = nextAttribute->bigBaoYangAutoTime() * secondsPerMinute;
    const int remaining = Archive::GetCarBigBaoYangLastTime(curCarCfg->id(), carLevel, wait);
    if (remaining <= 0) {
        bigBaoYangDirect();
        return false;
    }
    Lookup::child(*uis.bigBaoyangBtn, "timeTxt").setText(UIManagerExtension::FormatTime(remaining));
    return true;
}

void CarsPage::bigBaoYangUseAd() {
    const auto onWatched = [this, wanted = nextAttribute] {
        // The wait may have run out while the ad played, and has then brought this level already.
        if (nextAttribute != wanted) return;
        bigBaoYangDirect();
        reportLevelUp(curCarCfg->id());
    };
    AdSdkManager::ShowRewarded(AdSceneId::CarBigUpgrade, {this, onWatched});
}

// Shared by the ad and the wait; reporting the growth is left to the caller. No coins are spent
// here, so it calls Refresh itself, where baoYang relies on the payment.
void CarsPage::bigBaoYangDirect() {
    Archive::AddCarLevel(curCarCfg->id());
    celebrate();
    Refresh();
}

void CarsPage::showModification() {
    using namespace TableExtension;
    ui::Button& button = *uis.gailiangBtn;
    gailiangLevel = Archive::GetCarGaiLiangLevel(curCarCfg->id());
    // The last id is the top level, with nothing to pay for beyond it: with 6 ids, level 4 can
    // still grow and level 5 is full. The signed size keeps an empty list at -1, which also reads
    // as full.
    const bool canModify = gailiangLevel < std::ssize(curCarCfg->gailiangIds()) - 1;
    gaiLiangCfg = canModify ? GetCarGaiLiangAttribute(*curCarCfg, gailiangLevel) : nullptr;
    Lookup::controller(button, "state").setPage(canModify ? "normal" : "full");
    if (!gaiLiangCfg) return Lookup::child(button, "title3").setText(GetLanguageText(Text::FullyModified));

    Lookup::child(button, "title1").setText(GetLanguageTextFormat(Text::ModificationLevel, gaiLiangCfg->needLevel()));
    Lookup::child(button, "title2").setText(fmt::format("{}/{}", suiPianCount, gaiLiangCfg->remouldCostNum()));
    UIManagerExtension::setItemIcons(Lookup::child<ui::Panel>(button, "suipianItem"), *suipianCfg);
}

void CarsPage::modify() {
    if (!gaiLiangCfg) return;
    const int cost = gaiLiangCfg->remouldCostNum();
    // Having exactly the cost is enough: 20 pieces pay for a cost of 20.
    if (suiPianCount < cost) return UIManagerExtension::ShowTip(Text::TooFewPieces);

    Archive::SubItemCount(suipianCfg->id(), cost);
    Archive::AddCarGaiLiangLevel(curCarCfg->id());
    celebrate();
    // Sent ahead of Refresh, which would move gailiangLevel on and make the + 1 one too many.
    GarageEvents::modified(curCarCfg->id(), gailiangLevel + 1);
    GameEvents::itemsSpent(suipianCfg->id(), cost, "car_compound");
    Refresh();
}

void CarsPage::celebrate() {
    ResHelper::PlayEffect("Effect/Qmv/levelup", LevelUpEftRoot, levelUpEffectTime);
}

}  // namespace ironlane
