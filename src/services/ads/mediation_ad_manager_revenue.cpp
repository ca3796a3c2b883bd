/*
 * Sends the revenue of each ad impression as an event, and further events when the day's sum
 * reaches a threshold or the running total is large enough. Both sums are kept in the archive
 * between impressions.
 */
#include "data/archive.h"
#include "platform/sdk/full_screen_ads.h"
#include "platform/sdk/mobile_analytics.h"
#include "services/ads/mediation_ad_manager.h"
#include "services/analytics/mobile_analytics_manager.h"

namespace ironlane {
namespace {

constexpr double reportedTotal = 0.01;  ///< US dollars that are worth an event.

void logDollars(std::string_view event, auto value, const EventParams& more = {}) {
    EventParams params{{MobileAnalytics::valueParam, value}, {MobileAnalytics::currencyParam, "USD"}};
    try {
        MobileAnalyticsManager::LogEvent(event, params.setAll(more));
    } catch (const std::exception&) {
        // The ad goes on whatever happens to analytics.
    }
}

void logDailyMilestones(float revenue) {
    // Read before the addition, because the test below needs the sum without this impression.
    const float before = Archive::GetTaichitCPAOnedayAdRevenueCache();
    Archive::AddTaichitCPAOnedayAdRevenueCache(revenue);
    const auto& [thresholds, names] = MobileAnalyticsManager::ltvCfg();
    for (std::size_t i = 0; i < std::min(thresholds.size(), names.size()); ++i) {
        // Only the impression that reaches a threshold reports it: from 0.09, revenue of 0.02
        // reports 0.10 but not 0.20. A large one may report several.
        if (before < thresholds[i] && thresholds[i] <= before + revenue) logDollars(names[i], thresholds[i]);
    }
}

void logAccumulated(double revenue) {
    const double sum = revenue + Archive::GetTaichiTroasCache();
    // A total of 0.009 is kept; adding 0.002 sends the full 0.011 and starts again from 0, with no
    // remainder carried over.
    if (sum >= reportedTotal) logDollars("Total_Ads_Revenue_001", sum);
    Archive::SetTaichiTroasCache(sum >= reportedTotal ? 0 : static_cast<float>(sum));
}

}  // namespace

void MediationAdManager::LogImpressionRevenue(const std::string&, const AdInfo& info, std::string_view adFormat) {
    logDollars("Ad_Impression_Revenue", info.revenue, {{"adNetwork", info.network}, {"adFormat", adFormat}});
    logDailyMilestones(static_cast<float>(info.revenue));
    logAccumulated(info.revenue);
}

}  // namespace ironlane
