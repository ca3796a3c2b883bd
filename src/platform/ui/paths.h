#pragma once

#include <string_view>

#include "platform/ui/panel.h"

namespace ironlane::ui {

/// The non-empty parts of "CarsPage/carList/@2".
std::vector<std::string> splitPath(std::string_view path, char separator = '/');
/// One step down: a child's name, or "@" and its index. In a loader it looks into the component shown. A name is not
/// looked for in the cells of a list below.
Widget* stepInto(Widget& from, std::string_view segment);
/// Null when a step fails.
Widget* findByPath(Widget& from, std::string_view path);
/// The way down from `ancestor`, or from the root. Cells of a list count by index, and groups are left out.
std::string pathOf(const Widget& widget, const Widget* ancestor = nullptr);

/// Scrolls every panel above the widget until it shows.
void scrollIntoView(const Widget& widget);
/// The widget and all in it that is shown, from back to front.
std::vector<Widget*> shownWidgets(Widget& top);

}  // namespace ironlane::ui
