#include "screens/tips_window.h"

#include "framework/object_timers.h"

namespace ironlane {

constexpr float tipSeconds = 1;
constexpr float fadeSeconds = 0.15f;  ///< The end of a tip's time, in which it fades away ("hideAni").

void TipsWindow::HandleMessage(int msgId, const std::any& para) {
    if (msgId == ShowText) {
        const auto* tip = unbox<std::string>(para);
        uis.tipTxt->setText(tip ? *tip : "");
        // A new text pops in again, also over a tip that had begun to fade.
        ui::Transition* opening = uis.root->transition("openAni");
        if (opening && !opening->isPlaying()) opening->play();
        hideAfter(tipSeconds);
    } else if (const auto* seconds = unbox<float>(para); seconds && msgId == StayFor) {
        hideAfter(*seconds);
    }
}

void TipsWindow::hideAfter(float seconds) {
    ObjectTimers::cancel(uis.root);
    if (ui::Transition* fading = uis.root->transition("hideAni")) {
        fading->stop();
        if (seconds > fadeSeconds)
            ObjectTimers::delayedCall(uis.root, seconds - fadeSeconds, {this, &TipsWindow::fadeOut})->setUnscaled();
    }
    // Real time, or a tip shown in a paused game would stay for good.
    ObjectTimers::delayedCall(uis.root, seconds, [] { UIManager::Singleton().Hide(className); })->setUnscaled();
}

void TipsWindow::fadeOut() {
    if (ui::Transition* fading = uis.root->transition("hideAni")) fading->play();
}

}  // namespace ironlane
