/*
 * Plays the opening of a box for the rewards that a Box message brings. The message may also carry
 * a call for another box, which decides the page of buttons shown.
 */
#include "home/rewards/open_bao_xiang_window.h"

#include "framework/object_timers.h"
#include "screens/box_opening.h"
#include "screens/window_messages.h"
#include "services/ads/ad_sdk_manager.h"

namespace ironlane {

void OpenBaoXiangWindow::OnInit() {
    BoundWindow::OnInit();
    uis.okBtn->onClick.set({this, &OpenBaoXiangWindow::CloseSelf});
    uis.closeBtn->onClick.set({this, &OpenBaoXiangWindow::CloseSelf});
    uis.againBtn->onClick.set({this, &OpenBaoXiangWindow::again});
}

void OpenBaoXiangWindow::OnClose() {
    ObjectTimers::cancel(uis.root);
}

void OpenBaoXiangWindow::HandleMessage(int msgId, const std::any& para) {
    if (msgId != OpeningMessage::Box) return;
    const auto* box = unbox<BoxRewards>(para);
    // A payload of another type counts as an empty box with nothing more to offer.
    datas = box ? box->rewards : RewardList();
    againCall = box ? box->againCall : Action();
    uis.stateCtr->setPage(againCall ? "again" : "continue");
    playBoxOpening(*uis.root, *uis.baoxiang.root, *uis.itemList, datas);
}

void OpenBaoXiangWindow::again() {
    // A tap in the frame of the close would open a second box: another reward.
    if (IsClose()) return;
    // Without a ready ad the window stays open, but againCall still runs.
    if (AdSdkManager::IsRewardedReady()) CloseSelf();
    againCall();
}

}  // namespace ironlane
