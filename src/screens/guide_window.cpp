/*
 * Keeps a frame, a mask image and a finger on a target widget, following it frame by frame. The
 * target message starts the tracking, and the step message only stores the name to record later. A
 * tap on the frame closes the guide, passes the click on to the target and marks the step as done.
 * The guide also closes by itself when the target can't be used or its window is no longer on top.
 */
#include "screens/guide_window.h"

#include "data/archive.h"
#include "framework/object_timers.h"

namespace ironlane {

constexpr float fingerAcross = 0.7f;  ///< Share of the frame's width.

void GuideWindow::HandleMessage(int msgId, const std::any& para) {
    if (msgId == SetTarget) {
        const auto* target = unbox<Ref<ui::Widget>>(para);
        follow(target ? target->get() : nullptr);
    } else if (const auto* step = unbox<std::string>(para); step && msgId == SetStep) {
        stepName = *step;
    }
}

void GuideWindow::OnClose() {
    ObjectTimers::cancel(uis.root);
}

void GuideWindow::follow(ui::Widget* target) {
    targetObj = target;
    if (!isTargetUsable()) return Back();
    targetWin = UIManager::Singleton().GetWindowNameByChild(*target);
    if (targetWin.empty()) return Back();

    uis.frameLoader->onClick.set({this, &GuideWindow::onFrameTapped});
    UpdateTargetPos();
    ObjectTimers::cancel(uis.root);
    const auto everyFrame = [this](float) {
        UpdateTargetPos();
        delayCheck();
    };
    // The tweened value is ignored: the tween only serves as a tick for each frame. Unscaled time
    // keeps it running while the game is paused.
    ObjectTimers::value(uis.root, 1, 0, 3, {this, everyFrame})->setPingPong().setUnscaled();
}

bool GuideWindow::isTargetUsable() const {
    return targetObj && targetObj->isShownOnScreen() && targetObj->enabled();
}

void GuideWindow::UpdateTargetPos() {
    if (!targetObj) return;
    const Vector2 corner = targetObj->positionIn(*uis.root);
    // The far corner is converted through the root before the near one is subtracted, so a scaled
    // target gives its size as seen here.
    const Vector2 extent = uis.root->rootToLocal(targetObj->localToRoot(targetObj->size())) - corner;
    for (ui::Widget* outline : std::initializer_list<ui::Widget*>{uis.frameLoader, uis.mask.maskImage}) {
        outline->setSize(extent);
        outline->setPosition(corner);
    }
    // For a target at x 100 that is 200 wide, the finger points at x 240, on the top edge.
    uis.FingerCom.root->setPosition({corner.x + extent.x * fingerAcross, corner.y});
}

void GuideWindow::delayCheck() {
    if (UIManager::Singleton().GetTopWindow() != targetWin || !isTargetUsable()) Back();
}

void GuideWindow::onFrameTapped() {
    Back();
    if (isTargetUsable()) targetObj->click();
    Archive::SetGuideStepCmp(stepName);
}

void GuideWindow::Back() {
    CloseSelf();
}

}  // namespace ironlane
