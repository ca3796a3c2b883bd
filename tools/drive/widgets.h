#pragma once

#include "platform/ui/widget.h"

namespace ironlane::drive {

/// In a window, or among the system's own panels ("PlaceholderAd/skipBtn"). Throws a `CommandError` when missing.
ui::Widget& widgetAt(const std::string& path);
std::string pathOf(const ui::Widget& widget);
/// A point of the UI root in fractions of the screen.
Vector2 toFractions(Vector2 rootPoint);
bool isOnDisplay(Vector2 fractions);
/// What a touch at the widget's centre reaches: the button, when it is a part of one. Null for the 3D scene.
ui::Widget* touchedAtCentre(const ui::Widget& widget);

}  // namespace ironlane::drive
