#include "screens/tips_window.h"

#include "framework/object_timers.h"

namespace ironlane {

constexpr float tipSeconds = 1;

void TipsWindow::HandleMessage(int msgId, const std::any& para) {
    if (msgId == ShowText) {
        const auto* tip = unbox<std::string>(para);
        uis.tipTxt->setText(tip ? *tip : "");
        hideAfter(tipSeconds);
    } else if (const auto* seconds = unbox<float>(para); seconds && msgId == StayFor) {
        hideAfter(*seconds);
    }
}

void TipsWindow::hideAfter(float seconds) {
    ObjectTimers::cancel(uis.root);
    // Real time, or a tip shown in a paused game would stay for good.
    ObjectTimers::delayedCall(uis.root, seconds, [] { UIManager::Singleton().Hide(className); })->setUnscaled();
}

}  // namespace ironlane
