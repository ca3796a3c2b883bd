/*
 * Counts ads by day, by item and in total, marks the daily reward slots that were taken, and
 * caches two ad revenue figures, all under keys of the archive's store. OnCrossDay clears the
 * daily part at the day change; the totals, the limited-time item counts and the Troas cache run
 * on.
 */
#include "data/archive_storage.h"

namespace ironlane::Archive {

// An item's free count is cleared only while its row is in dayFreeSet, so an id counted through
// AddDayFreeAdCount needs a row there to start the day at zero.
void OnCrossDay() {
    for (const dayFreeItem& box : configs().dayFreeSet.getList()) Set(key("day_free_ad_count_", box.id()), 0);
    // A day has three slots, however few rows fill them.
    for (int slot = 0; slot < std::max(configs().watchAdRewardSet.size(), watchAdSlotCount); ++slot)
        Set(key("WatchAdRewardGet", slot), false);
    Set("day_total_ad_count", 0);
    AddLoginDay();
    ClearTaichitCPAOnedayAdRevenueCache();
}

int GetDayAdCount() {
    return counter("day_total_ad_count");
}

void AddDayAdCount() {
    increment("day_total_ad_count");
}

int GetTotalAdCount() {
    return counter("total_ad_count");
}

void AddTotalAdCount() {
    increment("total_ad_count");
}

int GetTotalRewardAndInterstitialAdCount() {
    return counter("total_raiad_count");
}

void AddTotalRewardAndInterstitialAdCount() {
    // The total is raised first, and the result of that increment is what reportMilestone
    // receives.
    reportMilestone("event_put_ad_", increment("total_raiad_count"), Tuning::AdMilestones());
}

int GetDayFreeAdCount(int itemId) {
    return counter(key("day_free_ad_count_", itemId));
}

void AddDayFreeAdCount(int itemId) {
    increment(key("day_free_ad_count_", itemId));
}

int GetLimitTimeRewardAdCount(int itemId) {
    return counter(key("limit_time_ad_count_", itemId));
}

void AddLimitTimeRewardAdCount(int itemId) {
    increment(key("limit_time_ad_count_", itemId));
}

bool IsWatchAdRewardGet(int id) {
    return Get(key("WatchAdRewardGet", id), false);
}

void GetWatchAdReward(int id) {
    Set(key("WatchAdRewardGet", id), true);
}

float GetTaichitCPAOnedayAdRevenueCache() {
    return Get("TaichitCPAOnedayAdRevenueCache", 0.0f);
}

void AddTaichitCPAOnedayAdRevenueCache(float v) {
    Set("TaichitCPAOnedayAdRevenueCache", GetTaichitCPAOnedayAdRevenueCache() + v);
}

void ClearTaichitCPAOnedayAdRevenueCache() {
    Set("TaichitCPAOnedayAdRevenueCache", 0.0f);
}

float GetTaichiTroasCache() {
    return Get("TaichiTroasCache", 0.0f);
}

void SetTaichiTroasCache(float v) {
    Set("TaichiTroasCache", v);
}

}  // namespace ironlane::Archive
