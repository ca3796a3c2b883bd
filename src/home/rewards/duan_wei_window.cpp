/*
 * Draws the rank table as a list of groups, highest first, where a tap on a reached tier claims
 * its reward. The first OnInit builds a shared Ladder from the table; renderGroup takes its tiers
 * from it, OnShown and updateBar their heights. Cells are drawn from Archive's state, and a claim
 * refreshes just its own cell. The progress bar is no cell of the list, so updateBar moves it
 * along with every scroll.
 */
#include "home/rewards/duan_wei_window.h"
#include "framework/lookup.h"

#include <ranges>

#include "battle/camera/follow_camera.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "framework/event_dispatcher.h"
#include "screens/bindings/main_big_segment_item_collect.h"
#include "screens/bindings/main_small_segment_item_collect.h"
#include "screens/ui_manager_extension.h"
#include "services/remote/remote_config.h"

namespace ironlane {
namespace {

// UI units, as in the layout.
constexpr float tierPitch = 168;
// The list sizes a group by tierPitch, but renderGroup uses the inner list's gap plus this height.
// They agree only while that gap is 168 - 142 = 26.
constexpr float tierHeight = 142;
constexpr float groupTitleHeight = 120;
constexpr float barOffset = 26;

/// Worked out by the first window, and kept.
struct Ladder {
    std::vector<std::vector<const rankItem*>> allCfgs;  ///< The tiers by big rank, both from the highest down.
    std::vector<float> smallItemPosYs;                  ///< By row index: UI units from the bottom of the list.

    // Expects rows in ascending order with each big rank in one run, because a new group starts
    // wherever bigRank changes. The groups point into the config table, which must outlive them.
    void build(float groupGap) {
        const auto& rows = configs().rankSet.getList();
        for (const rankItem& tier : rows | std::views::reverse) {
            if (allCfgs.empty() || allCfgs.back().back()->bigRank() != tier.bigRank()) allCfgs.emplace_back();
            allCfgs.back().push_back(&tier);
        }
        for (const rankItem& tier : rows) {
            // The size before the push is the row index. Row 0 in big rank 1 lies at 168 + 120 =
            // 288; row 6 in big rank 2, with a gap of 10, at 7 * 168 + 240 + 10 = 1426.
            smallItemPosYs.push_back((smallItemPosYs.size() + 1) * tierPitch + tier.bigRank() * groupTitleHeight +
                                     groupGap * (tier.bigRank() - 1));
        }
    }
};

// Tier ids start at 1 and the level at 0, so level 4 reaches tiers 1 to 5.
bool isReached(int tierId) {
    return tierId <= Archive::GetDuanWeiLevel() + 1;
}

bool isWaiting(int tierId) {
    return isReached(tierId) && !Archive::DuanWeiLevelGetRewardState(tierId);
}

/// The row index of the tier that the window opens on.
int tierToShow() {
    if (isWaiting(DuanWeiWindow::guideLevel)) return DuanWeiWindow::guideLevel - 1;
    int index = Archive::GetDuanWeiLevel();
    for (const rankItem& tier : configs().rankSet.getList()) {
        // The last match wins, which is the highest waiting tier; tier 1 never counts. With none
        // waiting, the index stays at the player's current tier.
        if (tier.id() != 1 && isWaiting(tier.id())) index = tier.id() - 1;
    }
    return index;
}

void showClaimState(const rankItem& tier, const MainSmallSegmentItemCollect& tierUis) {
    const bool canGet = isWaiting(tier.id());
    Lookup::controller(*tierUis.root, "waiting").setFlag(canGet && !tier.rewardIds().empty());
    Lookup::controller(*tierUis.root, "done").setFlag(Archive::DuanWeiLevelGetRewardState(tier.id()));
    for (int index = 0; index < tierUis.rewardList->itemCount(); ++index) {
        ui::Panel& cell = *tierUis.rewardList->cell(index);
        Lookup::controller(cell, "canGet").setFlag(canGet);
        if (!canGet) cell.setScale(1);
        Lookup::child(cell, "get").setVisible(Archive::DuanWeiLevelGetRewardState(tier.id()));
    }
}

void claimTier(const rankItem& tier, const MainSmallSegmentItemCollect& tierUis) {
    // The cell keeps its click handler after a claim, so this check is what makes a second tap pay
    // nothing.
    if (!isWaiting(tier.id())) return;
    Archive::SetDuanWeiLevelGetRewardState(tier.id(), true);
    UIManagerExtension::ShowRewards(UIManagerExtension::rewardRows(tier.rewardIds()), tierUis.root, "home_rank");
    showClaimState(tier, tierUis);
    EventDispatcher::Singleton().DispatchEvent(EventID::GetDuanWeiReward);
}

}  // namespace

void DuanWeiWindow::OnInit() {
    BoundWindow::OnInit();
    uis.backBtn->onClick.set({this, &DuanWeiWindow::CloseSelf});

    ui::List& allList = *uis.content.allList;
    Ladder& ladder = global<Ladder>();
    // Only the first window builds, since build appends and a second run would double every entry.
    if (ladder.allCfgs.empty()) ladder.build(allList.lineGap());
    allList.setVirtual(static_cast<int>(ladder.allCfgs.size()), {this, &DuanWeiWindow::renderGroup},
                       [&ladder](int group) { return groupTitleHeight + ladder.allCfgs[group].size() * tierPitch; });
    allList.scroller()->onScroll.add({this, &DuanWeiWindow::updateBar});

    RemoteConfig::Singleton().CheckInterstitial("duanwei");
}

void DuanWeiWindow::OnShown() {
    if (FollowCamera* camera = FollowCamera::Singleton()) camera->HideCamera();

    ui::List& allList = *uis.content.allList;
    allList.scrollToItem(allList.itemCount() - 1);
    updateBar();

    const auto& heights = global<Ladder>().smallItemPosYs;
    // Heights count from the bottom, but the scroll fraction runs from the top, so the mirrored
    // row is used. Of 30 rows, row 4 becomes 25, and row 0 becomes 29, whose fraction is 1, the
    // bottom. A negative result means no such row, and no scroll.
    const int fromTop = static_cast<int>(heights.size()) - 1 - tierToShow();
    if (fromTop >= 0) allList.scroller()->scrollToFraction(heights[fromTop] / heights.back(), true);
}

void DuanWeiWindow::OnHide() {
    if (FollowCamera* camera = FollowCamera::Singleton()) camera->ShowCamera();
}

void DuanWeiWindow::renderGroup(int index, ui::Panel& cell) {
    const auto& groups = global<Ladder>().allCfgs;
    const MainBigSegmentItemCollect groupUis(cell);
    const IntList& names = Tuning::BigRankNames();
    // Names run from the lowest rank up, groups from the highest down. Of 6 groups, cell 0 takes
    // name 5; with only 4 names it takes the last, name 3.
    groupUis.titleBtn->setTextId(names[std::min(groups.size() - 1 - index, names.size() - 1)]);

    ui::List& tiers = *groupUis.itemList;
    // The virtual list reuses its cells, so tiers of an earlier group may still be inside.
    tiers.clearCells();
    for (const rankItem* tier : groups[index]) renderTier(*tier, tiers.addCell());
    tiers.setHeight(groups[index].size() * (tiers.lineGap() + tierHeight));
}

void DuanWeiWindow::renderTier(const rankItem& tier, ui::Panel& cell) {
    using namespace UIManagerExtension;
    const MainSmallSegmentItemCollect tierUis(cell);
    tierUis.rewardList->clearCells();
    for (const RewardItem reward : drawRewards(rewardRows(tier.rewardIds()))) {
        const itemItem& item = *configs().itemSet.GetItem(reward.itemId);
        ui::Panel& rewardCell = tierUis.rewardList->addCell();
        Lookup::child(rewardCell, "bgLoader").setIcon(GetItemUrl(item.bgIcon()));
        rewardCell.setIcon(GetItemUrl(item.icon()));
        rewardCell.setText(std::to_string(reward.count));
    }
    showClaimState(tier, tierUis);

    cell.data = tier.id();
    cell.setEnabled(isReached(tier.id()));
    tierUis.icon.duanweiLevelTxt->setNumber(tier.id());
    tierUis.icon.duanweiLoader->setUrl(GetItemUrl("ranking_icon" + std::to_string(tier.bigRank())));

    // A reused cell would otherwise keep the claim of the tier it showed before.
    cell.onClick.clear();
    if (isWaiting(tier.id()) && !tier.rewardIds().empty()) {
        cell.onClick.set({this, [&tier, tierUis] { claimTier(tier, tierUis); }});
    }
}

void DuanWeiWindow::updateBar() {
    const ui::Scroller& scroller = *uis.content.allList->scroller();
    const MainDuanWeiBarCollect& bar = uis.content.bar;
    bar.root->setHeight(scroller.contentLength());
    bar.root->setY(barOffset - scroller.offset());

    const auto& heights = global<Ladder>().smallItemPosYs;
    const int level = Archive::GetDuanWeiLevel();
    // Past the last row there is no height to read, and the bar image stays as it was.
    if (level >= std::ssize(heights)) return;
    float height = heights[level];
    const rankItem* tier = configs().rankSet.GetItem(level + 1);
    // A tier that needs no stars would divide by zero and send the bar off the ladder.
    if (tier && tier->toNextNeedStar() > 0 && level + 1 < std::ssize(heights)) {
        const float progress = static_cast<float>(Archive::GetStar()) / tier->toNextNeedStar();
        // Adds the share of the way to the next tier. From 288 towards 456 with 2 of 4 stars, that
        // is 288 + 84 = 372. On the last tier the bar ends at the tier's own height.
        height += std::trunc(progress * (heights[level + 1] - height));
    }
    bar.barImage->setHeight(height);
}

}  // namespace ironlane
