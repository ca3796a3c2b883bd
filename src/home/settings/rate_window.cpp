/*
 * Asks for a rating and, on closing, runs the callback that the opening message brought; liking is
 * also saved and passed to the rate manager.
 */
#include "home/settings/rate_window.h"

#include "data/archive.h"
#include "screens/window_messages.h"
#include "services/store/rate_manager.h"

namespace ironlane {

void RateWindow::OnInit() {
    BoundWindow::OnInit();
    uis.likeBtn->onClick.set({this, &RateWindow::like});
    uis.dislikeBtn->onClick.set({this, &RateWindow::dislike});
}

void RateWindow::HandleMessage(int msgId, const std::any& para) {
    if (msgId != OpeningMessage::Rate) return;
    const Action* action = unbox<Action>(para);
    // A message without an Action clears any earlier callback.
    onCloseCall = action ? *action : Action();
}

void RateWindow::like() {
    Back();
    Archive::SetRateLike();
    RateManager::Singleton().Rate();
}

}  // namespace ironlane
