/*
 * Lists rewards that were already granted, and goes away by itself after a short time.
 */
#include "home/rewards/reward_window.h"

#include "framework/object_timers.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {
namespace {

constexpr float showSeconds = 1.6f;
constexpr int cellsInRow = 3;
constexpr float rowHeight = 222;

}  // namespace

void RewardWindow::OnShown() {
    // Showing the window again restarts its time; an older timer would close it early.
    ObjectTimers::cancel(uis.root);
    ObjectTimers::delayedCall(uis.root, showSeconds, Action(this, &RewardWindow::back));
}

void RewardWindow::HandleMessage(int msgId, const std::any& para) {
    const auto* rewards = unbox<RewardList>(para);
    if (msgId != OpeningMessage::Granted || !rewards) return;

    // Rounds up to whole rows: 4 rewards make (4 + 2) / 3 = 2 rows, 444 units high.
    const int rows = (static_cast<int>(rewards->size()) + cellsInRow - 1) / cellsInRow;
    uis.itemList->clearCells();
    uis.itemList->setHeight(rows * rowHeight);
    for (const RewardItem reward : *rewards) {
        // Rewards whose item isn't in the table get no cell.
        if (const auto* item = configs().itemSet.GetItem(reward.itemId)) {
            UIManagerExtension::SetItemInfo(uis.itemList->addCell(), *item, reward.count);
        }
    }
}

}  // namespace ironlane
