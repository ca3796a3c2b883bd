/*
 * Closes the notice on a tap or after four seconds, whichever comes first, and records on closing
 * that it needn't be shown again.
 */
#include "home/notices/idfa_window.h"

#include "data/archive.h"
#include "framework/object_timers.h"

namespace ironlane {
namespace {

constexpr float showSeconds = 4;

}  // namespace

void IDFAWindow::OnInit() {
    BoundWindow::OnInit();
    const Action close(this, &IDFAWindow::CloseSelf);
    uis.onBtn->onClick.set(close);
    ObjectTimers::delayedCall(uis.root, showSeconds, close);
}

void IDFAWindow::OnClose() {
    Archive::SetNoNeedTipsIDFA();
}

}  // namespace ironlane
