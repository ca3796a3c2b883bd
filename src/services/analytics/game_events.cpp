/*
 * Builds the events that many screens share and passes them to AnalyticsManager, with the current
 * level added to each one.
 */
#include "services/analytics/game_events.h"

#include "data/archive.h"
#include "services/analytics/analytics_manager.h"

namespace ironlane::GameEvents {
namespace {

// The count is sent as given, and the event's name alone tells a gain from a cost. When 20 of 50
// are spent, "item_left" is 30 only if the archive was changed before this call.
void itemsChanged(std::string_view name, int itemId, int count, std::string_view method) {
    log(name,
        {{"item_id", itemId}, {"item_num", count}, {"item_left", Archive::GetItemCount(itemId)}, {"method", method}});
}

}  // namespace

// With no level passed the result is 1; with six passed it is 7.
int mapLevel() {
    return Archive::TotalPassLevelCount() + 1;
}

void log(std::string_view name, const EventParams& parameters) {
    AnalyticsManager::LogEvent(name, EventParams{{"map_level", mapLevel()}}.setAll(parameters));
}

void ad(std::string_view name, std::string_view placement, std::string_view type) {
    AnalyticsManager::LogEvent(name, {{"ad_position", placement}, {"ad_type", type}, {"map_level", mapLevel()}});
}

void adOffered(std::string_view placement) {
    ad("ad_button_show", placement, "rv");
}

void buttonClicked(std::string_view buttonName) {
    log("gt_all_button_click", {{"button_name", buttonName}});
}

void itemsGained(int itemId, int count, std::string_view method) {
    itemsChanged("gt_get_coins", itemId, count, method);
}

void itemsSpent(int itemId, int count, std::string_view method) {
    itemsChanged("gt_cost_coins", itemId, count, method);
}

}  // namespace ironlane::GameEvents
