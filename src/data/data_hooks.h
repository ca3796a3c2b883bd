#pragma once

#include <optional>
#include <string>

#include "platform/scene/handler.h"

namespace ironlane {

/// What this floor needs from the ones above it. Start-up connects `global<DataHooks>()`.
struct DataHooks {
    /// Sends an analytics event, with the parameter "map_level" when one is given.
    Handler<const std::string&, std::optional<int>> logMilestone;
    /// The remote configuration's choice of theme order.
    std::function<int()> themeOrderId;
};

}  // namespace ironlane
