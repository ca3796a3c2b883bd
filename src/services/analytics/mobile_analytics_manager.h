#pragma once

#include "platform/sdk/event_params.h"

/// The mobile analytics service: typed events, and remote values.
namespace ironlane::MobileAnalyticsManager {

/// The milestones of one day's ad revenue; the remote value "ltv" replaces them.
struct LTV {
    std::vector<float> Thresholds{0.1f, 0.2f, 0.4f, 0.5f, 0.7f};  ///< US dollars.
    /// The event for the threshold of the same index.
    std::vector<std::string> OneDayTopNames{"AdLTV_OneDay_Top50Percent", "AdLTV_OneDay_Top40Percent",
                                            "AdLTV_OneDay_Top30Percent", "AdLTV_OneDay_Top20Percent",
                                            "AdLTV_OneDay_Top10Percent"};
};

/// Starts the dependency check, which the fetch of the remote values follows.
void Init();
bool CanUse();
/// Dropped until the check has succeeded.
void LogEvent(std::string_view name, const EventParams& paras);

const LTV& ltvCfg();
/// For int, std::int64_t, float, std::string and bool. `fallback` when the key is unknown or its text is no `T`.
template <class T>
T GetRemoteConfigPara(const std::string& key, T fallback);

}  // namespace ironlane::MobileAnalyticsManager
