#pragma once

#include <string_view>

#include "data/config/configs_manager.h"

namespace ironlane {

/// A bonus level pays diamonds in place of coins.
inline bool isBonusLevel(const LevelItem& level) {
    return level.type() != LevelType::Normal;
}

inline const char* playType(const LevelItem& level) {
    return isBonusLevel(level) ? "bonus" : "normal";
}

/// How a run on the main road ended.
struct RunReport {
    enum class Result { Incomplete, Success, Fail };

    Result result;
    std::string_view behavior = "none";  ///< The way out of the fail window.
    float adMultiple = 1;
    int baseReward = 0;

    /// Sends "gt_end_play", with the statistics of the level that is loaded.
    void log() const;
};

}  // namespace ironlane
