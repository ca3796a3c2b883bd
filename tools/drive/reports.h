/*
 * Declares reports as JSON whose keys keep the order they were added in, and a list of window
 * names.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "drive/rig.h"

namespace ironlane::ui {
class Widget;
}

namespace ironlane::drive {

using Json = nlohmann::ordered_json;

Json describeWidget(ui::Widget& widget);
Json describeState();
Json describeFigures(FrameFigures figures);
/// From back to front.
std::vector<std::string> openWindows();

}  // namespace ironlane::drive
