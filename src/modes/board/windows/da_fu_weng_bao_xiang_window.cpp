/*
 * Plays the opening of the big box for the rewards that arrive by message, then hands control back
 * to the board on confirmation.
 */
#include "modes/board/windows/da_fu_weng_bao_xiang_window.h"

#include "framework/object_timers.h"
#include "modes/board/da_fu_weng_scene.h"
#include "screens/box_opening.h"
#include "screens/window_messages.h"

namespace ironlane {

void DaFuWengBaoXiangWindow::OnInit() {
    BoundWindow::OnInit();
    uis.okBtn->onClick.set({this, &DaFuWengBaoXiangWindow::confirm});
}

void DaFuWengBaoXiangWindow::HandleMessage(int msgId, const std::any& para) {
    if (const auto* rewards = unbox<RewardList>(para); rewards && msgId == OpeningMessage::BoardBox)
        playBoxOpening(*uis.root, *uis.baoxiang.root, *uis.itemList, *rewards);
}

void DaFuWengBaoXiangWindow::confirm() {
    if (!IsShow()) return;
    // Timers bound to the root are dropped first, so that none of them runs on after the window is
    // left.
    ObjectTimers::cancel(uis.root);
    CloseSelf();
    if (DaFuWengScene* board = DaFuWengScene::instance()) board->BaoXiangRewardCmp();
}

}  // namespace ironlane
