/*
 * Fills the sign-in week from the number of days signed so far and pays out the current day.
 * showWeek() finds that day and keeps its row and page controller, which sign() later pays from
 * and flips. The plain button reaches sign() directly and the double one after a rewarded ad, so
 * sign() checks once more that the day is still open.
 */
#include "home/rewards/sign_window.h"

#include "data/archive.h"
#include "data/table_extension.h"
#include "framework/names/texts.h"
#include "home/rewards/reward_preview.h"
#include "platform/ui/label.h"
#include "screens/bindings/main_sign_item_big_collect.h"
#include "screens/bindings/main_sign_item_collect.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

constexpr int daysInWeek = 7;
constexpr Vector2 floatingAdPlace{0.7f, 0.65f};  ///< Fractions of the screen.

/// An ordinary day shows only its first reward. False when there is nothing to show.
bool showSingleReward(const MainSignItemCollect& cell, const signinItem& day) {
    // An empty reward list, an unknown reward and an unknown item all end in false.
    const auto* row = day.rewardIds().empty() ? nullptr : configs().RewardItemSet.GetItem(day.rewardIds().front());
    const auto* item = row ? configs().itemSet.GetItem(row->itemId()) : nullptr;
    if (!item) return false;
    UIManagerExtension::setItemIcons(*cell.iconLoader, *cell.bgLoader, *item);
    cell.countTxt->setNumber(UIManagerExtension::drawReward(*row).count);
    return true;
}

}  // namespace

void SignWindow::OnInit() {
    ClosableWindow::OnInit();
    showWeek();
    uis.todayGetStateCtr->setPage(Archive::CanSign() ? "canGet" : "get");
    uis.getBtn->onClick.set({this, &SignWindow::claim});
    uis.doubleBtn->onClick.set({this, &SignWindow::claimDouble});

    if (Archive::CanSign()) GameEvents::adOffered(AdSceneId::signIn);
    AdSdkManager::ShowNative();
    AdSdkManager::ShowFloat(floatingAdPlace.x, floatingAdPlace.y);
}

void SignWindow::OnClose() {
    AdSdkManager::HideNative();
    AdSdkManager::HideFloat();
}

void SignWindow::showWeek() {
    const signinSet& rows = configs().signinSet;
    const int signedDays = Archive::GetSignDayCount();
    // Also the cell index of the day to sign: after 9 signed days it is 2, the third cell.
    const int today = signedDays % daysInWeek;
    // Past the end of the table its last week repeats.
    const int firstRow = std::max(0, std::min(signedDays - today, rows.size() - daysInWeek));

    for (int day = 0; day < std::min(daysInWeek, rows.size()); ++day) {
        const signinItem& row = rows.getList()[firstRow + day];
        ui::Panel& cell = *uis.itemList->cell(day);
        const std::string title = TableExtension::GetLanguageTextFormat(Text::SignDay, day + 1);
        Ref<ui::Controller> get;
        // The last day of the week is the big cell, with all its rewards.
        if (day == daysInWeek - 1) {
            const MainSignItemBigCollect big(cell);
            big.dayTxt->setText(title);
            previewRewards(*big.itemList, UIManagerExtension::rewardRows(row.rewardIds()));
            get = big.getCtr;
        } else {
            const MainSignItemCollect small(cell);
            small.dayTxt->setText(title);
            // If the skipped day is today, curCfg stays null and sign() does nothing.
            if (!showSingleReward(small, row)) continue;
            get = small.getCtr;
        }

        // Once today is signed, the count has moved on and this index means the next day, which
        // therefore shows as "future". After the seventh day it is 0, so the window opens on the
        // next week.
        const bool isDue = day == today && Archive::CanSign();
        get->setPage(day < today ? "have" : isDue ? "canGet" : "future");
        if (day == today) {
            curCanGet = get;
            curCfg = &row;
        }
    }
}

void SignWindow::claim() {
    sign(1, uis.getBtn);
}

void SignWindow::claimDouble() {
    if (!Archive::CanSign()) return;
    // The reward waits for the ad's callback, by which time the day may be signed or the window
    // closed; sign() tests both.
    AdSdkManager::ShowRewarded(AdSceneId::signIn, {this, [this] { sign(2, uis.doubleBtn); }});
}

void SignWindow::sign(int times, const ui::Widget* from) {
    if (!Archive::CanSign() || !curCfg || IsClose()) return;
    UIManagerExtension::RewardRows rows;
    // Each row is repeated next to itself: two rows a and b with times 2 give a, a, b, b.
    for (const auto* row : UIManagerExtension::rewardRows(curCfg->rewardIds())) rows.insert(rows.end(), times, row);

    curCanGet->setPage("have");
    Archive::SetSign();
    // Moves the next opening on by one day.
    Archive::AddSignDayCount();
    UIManagerExtension::ShowRewards(rows, from, "signIn");
    uis.todayGetStateCtr->setPage("get");
    CloseSelf();
}

}  // namespace ironlane
