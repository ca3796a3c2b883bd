#pragma once

#include <string>
#include <vector>

#include "platform/ui/widget.h"

namespace ironlane::drive {

/// A line for each text shown in `top` that a player couldn't read, each button that is hard to hit, and each list
/// whose last row can't be seen whole. Needs no display.
std::vector<std::string> findFaults(ui::Widget& top);

}  // namespace ironlane::drive
