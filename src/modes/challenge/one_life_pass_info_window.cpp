/*
 * Shows the challenge's stages with their rewards, the time left and the tickets, and starts or
 * resumes an attempt. OnShown draws the stages once and sets a repeating timer on the root, which
 * refreshes the time and the tickets until OnHide cancels it. A new attempt costs a ticket, a
 * resumed one nothing, and the ad route adds a ticket and then goes through the same Play.
 */
#include "modes/challenge/one_life_pass_info_window.h"

#include "data/archive.h"
#include "data/config/tuning.h"
#include "data/table_extension.h"
#include "framework/logic_scene_manager.h"
#include "framework/names/texts.h"
#include "framework/object_timers.h"
#include "screens/bindings/main_one_life_pass_item_big_collect.h"
#include "screens/bindings/main_one_life_pass_item_collect.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

using TableExtension::GetLanguageTextFormat;

}  // namespace

void OneLifePassInfoWindow::OnInit() {
    ClosableWindow::OnInit();
    uis.playBtn->onClick.set({this, &OneLifePassInfoWindow::Play});
    uis.adBtn->onClick.set({this, &OneLifePassInfoWindow::Ad});
}

void OneLifePassInfoWindow::OnShown() {
    // The layout's list must already hold challengeStageCount cells, as none are added here.
    for (int stage = 0; stage < challengeStageCount; ++stage) showStage(stage, *uis.itemList->cell(stage));
    const auto refresh = [this] {
        RefreshActiveState();
        // RefreshActiveState may just have closed the window, and then the tickets are left alone.
        if (IsShow()) RefreshTiaoZhanCount();
        return true;
    };
    ObjectTimers::loopCall(uis.root, 1, refresh, true);
}

void OneLifePassInfoWindow::OnHide() {
    // Without this the timer would go on refreshing, and possibly closing, a window that is
    // already hidden.
    ObjectTimers::cancel(uis.root);
}

void OneLifePassInfoWindow::showStage(int stage, ui::Panel& cell) const {
    using namespace UIManagerExtension;
    const std::string title = GetLanguageTextFormat(Text::ChallengeStage, stage + 1);
    // Stages count from 0: with two cleared, 0 and 1 are "have" and 2 onwards are "future".
    const char* state = stage < Archive::GetOneLifePassCmpLevelCount() ? "have" : "future";
    const RewardRows rows = rewardRows(Archive::GetOneLifePassStage(stage).rewardIds());
    if (stage < challengeStageCount - 1) {
        const MainOneLifePassItemCollect small(cell);
        small.dayTxt->setText(title);
        small.getCtr->setPage(state);
        // A prize of an item that the tables lack leaves the cell as the layout has it.
        const itemItem* prize = rows.empty() ? nullptr : configs().itemSet.GetItem(rows[0]->itemId());
        if (!prize) return;
        setItemIcons(*small.iconLoader, *small.bgLoader, *prize);
        return small.countTxt->setText(std::to_string(drawReward(*rows[0]).count));
    }
    // The last stage is the big cell, with all its prizes.
    const MainOneLifePassItemBigCollect big(cell);
    big.dayTxt->setText(title);
    big.getCtr->setPage(state);
    // OnShown can run again on the same cell, and the prizes would then be listed twice.
    big.itemList->clearCells();
    for (const RewardItem& reward : drawRewards(rows))
        SetItemInfo(big.itemList->addCell(), reward.itemId, reward.count);
}

void OneLifePassInfoWindow::RefreshActiveState() {
    int untilOpen = 0, period = 0;
    // A positive untilOpen means that the challenge is still to open; while it is open the value
    // is zero or negative, and its negation is the time left. So -90 is shown as 90 to go.
    if (!Archive::UpdateOneLifePassActiveState(untilOpen, period) || untilOpen > 0) return CloseSelf();
    uis.activeCoolDownTxt->setText(
        GetLanguageTextFormat(Text::ChallengeEndsIn, UIManagerExtension::FormatTime(-untilOpen)));
}

void OneLifePassInfoWindow::RefreshTiaoZhanCount() {
    // Runs before the tickets are read below, so that one added by this update counts in the same
    // refresh. A result of -1 means no countdown, and hides the text.
    const int untilNext = Archive::UpdateOneLifePassAutoAddTiaoZhanCount();
    uis.cooldownTxt->setVisible(untilNext != -1);
    uis.cooldownTxt->setText(
        GetLanguageTextFormat(Text::ChallengeNextTicket, UIManagerExtension::FormatTime(untilNext)));

    const int tickets = Archive::GetOneLifePassTiaoZhanCount();
    const bool isStarted = Archive::IsOneLifePassCurIndexStart();
    // A started attempt has already paid its ticket, so it can be resumed with 0 left.
    const bool canPlay = tickets > 0 || isStarted;
    // The controller still holds the page of the last refresh, so the offer is logged when the
    // page turns to "no", not again on each tick. Setting the page first would silence it.
    if (!canPlay && uis.haveLifeCountCtr->page() != "no") GameEvents::adOffered(AdSceneId::OneLifePassAddTiaoZhanCount);
    uis.haveLifeCountCtr->setPage(canPlay ? "yes" : "no");
    (canPlay ? uis.playBtn : uis.adBtn)
        ->setText(isStarted ? TableExtension::GetLanguageText(Text::ChallengeResume)
                            : GetLanguageTextFormat(Text::ChallengeStart, tickets, Tuning::ChallengeTickets()));
}

void OneLifePassInfoWindow::Play() {
    // Play also runs after an ad, which may end when the window is no longer shown.
    if (!IsShow() || Archive::GetOneLifePassCmpLevelCount() >= challengeStageCount) return;
    // The ticket is taken and the attempt marked as started together, before the scene is entered;
    // leaving and coming back then skips this block.
    if (!Archive::IsOneLifePassCurIndexStart()) {
        if (Archive::GetOneLifePassTiaoZhanCount() <= 0) return;
        Archive::SubOneLifePassTiaoZhanCount();
        Archive::SetOneLifePassCurIndexStart();
        AnalyticsManager::LogEvent("gt_challenge_participation",
                                   {{"times", Archive::GetOneLifePassTotalTiaoZhanCount()}});
    }
    CloseSelf();
    LogicSceneManager::Singleton().EnterScene("OneLifePassScene");
}

void OneLifePassInfoWindow::Ad() {
    // From 0 tickets the count goes to 1, and Play takes it back to 0. If the window was left
    // during the ad, Play returns early and the new ticket stays in the save.
    const auto playOnNewTicket = [this] {
        Archive::AddOneLifePassTiaoZhanCount(1);
        RefreshTiaoZhanCount();
        Play();
    };
    AdSdkManager::ShowRewarded(AdSceneId::OneLifePassAddTiaoZhanCount, {this, playOnNewTicket});
}

}  // namespace ironlane
