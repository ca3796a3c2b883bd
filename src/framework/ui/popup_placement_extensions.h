#pragma once

#include "platform/ui/screen.h"

namespace ironlane::PopupPlacementExtensions {

/// Shows `popup` above `target`, or below it where there is no room, and keeps it from drifting off to the left.
inline void ShowPopupAuto(ui::Screen& root, ui::Widget& popup, const ui::Widget& target, bool closeUntilUpEvent) {
    constexpr float mostDrift = 20;
    root.showPopup(popup, target, true, closeUntilUpEvent);
    const Rect beside = target.boundsInRoot();
    if (popup.y() < 0) popup.setY(beside.y + beside.height + 1);
    if (popup.x() < beside.x - mostDrift) popup.setX(root.root().width() - popup.width());
}

}  // namespace ironlane::PopupPlacementExtensions
