/*
 * Finds widgets by path, names them by path again, and tells where points lie and what a touch
 * reaches.
 */
#include "drive/widgets.h"

#include "drive/arguments.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/device.h"
#include "platform/ui/button.h"
#include "platform/ui/paths.h"
#include "platform/ui/screen.h"

namespace ironlane::drive {

ui::Widget& widgetAt(const std::string& path) {
    // Not the window manager's own lookup, which would log a miss as an error of the game.
    const std::vector<std::string> segments = ui::splitPath(path);
    if (segments.empty()) throw CommandError("the path is empty");
    ui::Panel* window = UIManager::Singleton().GetWindow(segments.front());
    // A window named by the first segment is searched first; without one, the whole path is looked
    // up in the overlay.
    ui::Widget* widget = ui::findByPath(window ? *window : ui::screen().overlay(), path);
    if (!widget) throw CommandError("there is no " + path);
    return *widget;
}

std::string pathOf(const ui::Widget& widget) {
    const ui::Panel& overlay = ui::screen().overlay();
    return widget.isInside(overlay) ? ui::pathOf(widget, &overlay) : UIManager::Singleton().GetUIObjPath(widget);
}

Vector2 toFractions(Vector2 rootPoint) {
    return ui::screen().rootToPixel(rootPoint) / Vector2(device().screenWidth, device().screenHeight);
}

bool isOnDisplay(Vector2 fractions) {
    return fractions.x >= 0 && fractions.x <= 1 && fractions.y >= 0 && fractions.y <= 1;
}

ui::Widget* touchedAtCentre(const ui::Widget& widget) {
    ui::Widget* hit = ui::screen().hitTest(widget.centreInRoot());
    // Climbs from the widget hit and stops at the wanted one or at a button, whichever comes
    // first. For a label in a button, asking about the label gives the label, asking about another
    // widget gives the button. With neither on the way up, the hit itself is the answer.
    for (ui::Widget* above = hit; above; above = above->parent()) {
        if (above == &widget || above->as<ui::Button>()) return above;
    }
    return hit;
}

}  // namespace ironlane::drive
