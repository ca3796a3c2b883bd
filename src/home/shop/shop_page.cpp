/*
 * Runs the shop page with its daily boxes, opened by watching ads, and its refreshing offers,
 * bought with coins or diamonds. The offers on sale are a list of ids in the archive: a refresh
 * draws a new list, a purchase removes one id, and the cells are rebuilt from what remains. While
 * the page is shown, a timer checks each second whether the refresh is due. OnShow() starts that
 * timer and the day-change listener, and OnHide() stops both.
 */
#include "home/shop/shop_page.h"
#include "framework/names/windows.h"

#include "data/archive.h"
#include "data/config/tuning.h"
#include "data/table_extension.h"
#include "framework/event_dispatcher.h"
#include "framework/names/texts.h"
#include "framework/object_timers.h"
#include "framework/ui/ui_manager.h"
#include "platform/math/random.h"
#include "screens/bindings/main_day_free_item_collect.h"
#include "screens/bindings/main_limit_time_item_collect.h"
#include "screens/bindings/main_limit_time_refresh_item_collect.h"
#include "screens/prices.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

using namespace UIManagerExtension;
using TableExtension::GetLanguageText;
using TableExtension::GetLanguageTextFormat;
using Offer = limitTimeRefreshRewardItem;

constexpr int offersOnSale = 4;
constexpr int pricedInCoins = 1;  ///< An offer's `itemType`; any other means diamonds.
constexpr std::string_view boxWindow = WinResConfig::OpenBaoXiangWindow.name;

int boxesLeft(const dayFreeItem& box) {
    // Clamped so that a count above the limit reads as none left: a limit of 3 with 4 opened gives
    // 0, not -1.
    return std::max(box.dayLimitCount() - Archive::GetDayFreeAdCount(box.id()), 0);
}

void showBoxesLeft(const MaindayFreeItemCollect& cell, const dayFreeItem& box) {
    cell.freeCountTxt->setText(GetLanguageTextFormat(Text::BoxesLeft, boxesLeft(box), box.dayLimitCount()));
    cell.adBtn->setEnabled(boxesLeft(box) > 0);
}

/// Takes one offer out of the pool, by weight. Null when nothing in it has any.
const Offer* takeByWeight(std::vector<const Offer*>& pool) {
    int total = 0;
    for (const Offer* offer : pool) total += offer->weights();
    // Without this there would be no range to roll in and no offer to find.
    if (total <= 0) return nullptr;
    int roll = Random::range(0, total);
    // The roll is used up offer by offer until it drops below zero. With weights 5, 3 and 2 and a
    // roll of 6, the first leaves 1 and the second gives -2, so the second is drawn. An offer of
    // weight 0 can't bring the roll below zero and is never drawn.
    const Offer* drawn =
        *std::ranges::find_if(pool, [&](const Offer* offer) { return (roll -= offer->weights()) < 0; });
    // Removing it keeps one refresh from listing the same offer twice.
    std::erase(pool, drawn);
    return drawn;
}

}  // namespace

void ShopPage::OnInit() {
    initDayFreeReward();
    uis.haveLimitTimeCtr->setFlag(false);
    initLimitTimeRefreshReward();
}

void ShopPage::OnShow() {
    // The main window may be shown again on this page without the page having been hidden.
    OnHide();
    // These countdowns are written on showing and at a day change, not by the timer below.
    RefreshLimitTimeRewardLastTime();
    // Brings the offers up to date at once, including a refresh that fell due while the page was
    // hidden.
    updateLimitTimeRefresh();
    const auto everySecond = [page = Ref(this)] {
        // The page is tested on each tick before it is used.
        if (page) page->updateLimitTimeRefresh();
        return true;
    };
    ObjectTimers::loopCall(uis.limitTimeRefreshList, 1, everySecond, true);
    GameEvents::adOffered(AdSceneId::ShopFree);
    GameEvents::adOffered(AdSceneId::ShopDiscount);
    EventDispatcher::Singleton().AddListener(EventID::CorsssDay,
                                             Action{this, &ShopPage::RefreshLimitTimeRewardLastTime});
}

void ShopPage::OnHide() {
    ObjectTimers::cancel(uis.limitTimeRefreshList);
    // Names the same object and method as OnShow() did, so that this very listener is removed.
    EventDispatcher::Singleton().RemoveListener(EventID::CorsssDay,
                                                Action{this, &ShopPage::RefreshLimitTimeRewardLastTime});
}

void ShopPage::initDayFreeReward() {
    uis.dayFreeList->clearCells();
    for (const dayFreeItem& box : configs().dayFreeSet.getList()) {
        MaindayFreeItemCollect cell(uis.dayFreeList->addCell());
        cell.SetText(UIManager::Singleton().curLanguage);
        cell.bgLoader->setUrl(GetItemUrl(box.bgIcon()));
        cell.iconLoader->setUrl(GetItemUrl(box.Icon()));
        cell.titleTxt->setText(GetLanguageText(box.name()));
        cell.descTxt->setText(GetLanguageText(box.descId()));
        showBoxesLeft(cell, box);
        cell.adBtn->onClick.set({this, [this, &box, root = cell.root] { openDailyBox(box, *root); }});
    }
    uis.dayFreeList->fitToCells();
}

void ShopPage::openDailyBox(const dayFreeItem& box, ui::Panel& cell) {
    // Tested again on each call, since this also runs from the action that opens another box.
    if (boxesLeft(box) == 0) return;
    const Action again{this, [this, &box, cell = Ref(cell)] { openDailyBox(box, *cell); }};
    const auto onWatched = [&box, cell = Ref(cell), again] {
        // Counted first, because the lines below ask how many are left. With a limit of 3 and 2
        // used, this makes 3, so the box window gets an empty action and the button is disabled.
        Archive::AddDayFreeAdCount(box.id());
        ShowRewardsUseBaoXiang(pickRewardRows(box.rewardPoolIds(), box.randomCount()), "shop_dailyBox",
                               boxesLeft(box) > 0 ? again : Action());
        showBoxesLeft(MaindayFreeItemCollect(*cell), box);
    };
    AdSdkManager::ShowRewarded(box.adScene(), {this, onWatched});
}

void ShopPage::initLimitTimeRefreshReward() {
    // The list is rebuilt from scratch, as this runs on init, after each purchase and after each
    // refresh.
    uis.limitTimeRefreshList->clearCells();
    for (int id : Archive::GetLimitTimeLiBaoItemIds()) {
        // An update of the game may have dropped an offer that the save still names.
        if (const Offer* offer = configs().limitTimeRefreshRewardSet.GetItem(id)) addOfferCell(*offer);
    }
    uis.limitTimeRefreshList->fitToCells();
}

void ShopPage::addOfferCell(const Offer& offer) {
    const MainlimitTimeRefreshItemCollect cell(uis.limitTimeRefreshList->addCell());
    cell.root->data = &offer;
    cell.bgLoader->setUrl(GetItemUrl(offer.bgIcon()));
    cell.iconLoader->setUrl(GetItemUrl(offer.icon()));
    cell.titleTxt->setText(GetLanguageText(offer.name()));
    cell.descTxt->setText(GetLanguageText(offer.desc()));
    cell.buyCoinTypeCtr->setPage(offer.itemType() == pricedInCoins ? "coin" : "diamond");
    // Both buttons get the price and the action; the page set above decides which currency is
    // presented.
    for (ui::Button* button : {cell.coinBtn, cell.diamondBtn}) {
        button->setText(std::to_string(offer.costCount()));
        button->onClick.set({this, [this, &offer] { buyOffer(offer); }});
    }
}

void ShopPage::buyOffer(const Offer& offer) {
    // The list has been rebuilt under the box of the last purchase, so a second finger's click that still reaches
    // its cell would buy whatever moved into it.
    if (UIManager::Singleton().IsOpen(boxWindow)) return;
    const int currency = offer.itemType() == pricedInCoins ? ItemId::Coin : ItemId::Diamond;
    // Nothing has changed yet at this point, so an unaffordable offer stays on sale.
    if (!Prices::checkAffordable(currency, offer.costCount())) return;

    Archive::SubItemCount(currency, offer.costCount());
    ShowRewardsUseBaoXiang(rewardRows(offer.rewardIds()), "limitTimeRefreshBuy");
    // Must precede the rebuild, which reads the saved ids; the sold offer's place stays empty
    // until the next refresh.
    Archive::RemoveLimitTimeLiBaoItemId(offer.id());
    initLimitTimeRefreshReward();
}

void ShopPage::updateLimitTimeRefresh() {
    // Zero or less means due: with an interval of 3600 and 3500 seconds passed, 100 remain and the
    // offers stay.
    const int remaining = Tuning::OfferRefreshSeconds() - Archive::GetLimitTimeRefreshLastPassTime();
    uis.limitTimeRefreshBtn->setText(GetLanguageTextFormat(Text::NewOffersIn, FormatTime(remaining)));
    if (remaining > 0) return;
    // Restarts the countdown; otherwise each tick would draw new offers.
    Archive::UpdateLimitTimeRefreshLastTime();
    randomLimitTimeRefresh();
    initLimitTimeRefreshReward();
}

void ShopPage::randomLimitTimeRefresh() {
    std::vector<const Offer*> pool;
    for (const Offer& offer : configs().limitTimeRefreshRewardSet.getList()) pool.push_back(&offer);
    IntList ids;
    // A pool with fewer weighted offers than draws gives a shorter list: three such offers yield
    // three ids, and the fourth draw adds nothing.
    for (int draw = 0; draw < offersOnSale; ++draw) {
        if (const Offer* offer = takeByWeight(pool)) ids.push_back(offer->id());
    }
    Archive::SetLimitTimeLiBaoItemIds(ids);
}

void ShopPage::RefreshLimitTimeRewardLastTime() {
    for (ui::Widget* cell : uis.limitTimeList->children()) {
        // The cell's data holds a pointer, and unbox gives a pointer to that, hence the double
        // dereference below. Cells without such data are skipped.
        const auto* offer = unbox<const limitTimeRewardItem*>(cell->data);
        if (!offer) continue;
        // The limit is scaled by 60 to match the elapsed time: a limit of 90 gives 5400, and with
        // 400 passed, 5000 remain.
        const int remaining = (*offer)->limitTime() * 60 - Archive::GetCurTimeWithFiratEntryTime();
        MainlimitTimeItemCollect(*cell->as<ui::Panel>()).timeTxt->setText(FormatTime(remaining));
    }
}

}  // namespace ironlane
