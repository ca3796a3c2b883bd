#pragma once

#include <optional>

#include "data/config/configs_manager.h"

namespace ironlane {

/// Something in the design data that the game cannot run with.
struct DesignFault {
    std::string table;  ///< Without "Set".
    std::optional<int> rowId;
    std::string problem;

    std::string describe() const;
};

/// Looks for missing tables and rows, dangling ids, short lists and divisors of zero. The bake tool and start-up both
/// ask, so the rest of the game follows ids from row to row without checking them.
std::vector<DesignFault> findDesignFaults(const ConfigsManager& tables);

}  // namespace ironlane
