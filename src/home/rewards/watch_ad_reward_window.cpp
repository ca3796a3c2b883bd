/*
 * Lists the day's rewards for watching ads and pays each one once. The ad count is read when the
 * window opens and decides, together with the saved claim marks, which slots can be claimed. Each
 * slot carries its own row, widgets and rewards, so claim() and showState() need nothing else but
 * that count and the archive.
 */
#include "home/rewards/watch_ad_reward_window.h"

#include "data/archive.h"
#include "data/red_point_data_filter.h"
#include "data/table_extension.h"
#include "framework/names/texts.h"
#include "home/rewards/reward_preview.h"
#include "screens/bindings/main_watch_ad_reward_cell_collect.h"

namespace ironlane {
namespace {}  // namespace

void WatchAdRewardWindow::OnInit() {
    ClosableWindow::OnInit();
    dayAdCount = Archive::GetDayAdCount();
    uis.itemList->clearCells();
    for (int id = 0; id < watchAdSlotCount; ++id) {
        // An id without a row adds no cell, and the later slots keep their ids, under which their
        // claims are saved.
        if (const watchAdRewardItem* row = RedPointDataFilter::watchAdRow(id)) addSlot(id, *row);
    }
}

void WatchAdRewardWindow::addSlot(int id, const watchAdRewardItem& cfg) {
    const Slot slot{id, &cfg, MainWatchAdRewardItemCollect(uis.itemList->addCell()),
                    UIManagerExtension::rewardRows(cfg.rewardIds())};
    slot.itemUis.SetText(UIManager::Singleton().curLanguage);
    // Ads beyond the goal don't count for more: the slot reads as done.
    slot.itemUis.descTxt->setText(
        TableExtension::GetLanguageTextFormat(Text::AdsWatched, std::min(dayAdCount, cfg.adCount()), cfg.adCount()));
    // The reward cells must exist before showState(), which sets the mark on each of them.
    previewRewards(*slot.itemUis.itemList, slot.rewards);
    showState(slot);
    // The slot is captured by value because the local one ends with this call.
    if (canClaim(slot)) slot.itemUis.getBtn->onClick.set({this, [this, slot] { claim(slot); }});
}

bool WatchAdRewardWindow::canClaim(const Slot& slot) const {
    // Reaching the goal is enough: 3 ads for a goal of 3 qualify, 2 don't.
    return !Archive::IsWatchAdRewardGet(slot.id) && dayAdCount >= slot.cfg->adCount();
}

void WatchAdRewardWindow::showState(const Slot& slot) const {
    const bool claimed = Archive::IsWatchAdRewardGet(slot.id);
    slot.itemUis.getCtr->setPage(claimed ? "have" : canClaim(slot) ? "canGet" : "future");
    const ui::List& cells = *slot.itemUis.itemList;
    for (int index = 0; index < cells.itemCount(); ++index)
        MainWatchAdRewardCellCollect(*cells.cell(index)).getImage->setVisible(claimed);
}

void WatchAdRewardWindow::claim(const Slot& slot) const {
    if (!canClaim(slot)) return;
    slot.itemUis.getBtn->onClick.clear();
    // Saved before the redraw, since showState() reads the claim back from the archive.
    Archive::GetWatchAdReward(slot.id);
    UIManagerExtension::ShowRewards(slot.rewards, slot.itemUis.getBtn, "home_videoReward");
    showState(slot);
}

}  // namespace ironlane
