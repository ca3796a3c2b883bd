/*
 * Stamps each event with the registration time and the test group, then hands it to the mobile
 * analytics service, the Java SDK and the attribution SDK, in that order. A repeating timer
 * reports play time along the same path.
 */
#include "services/analytics/analytics_manager.h"

#include "data/archive.h"
#include "framework/object_timers.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/design_events.h"
#include "services/analytics/attribution_manager.h"
#include "services/analytics/mobile_analytics_manager.h"
#include "services/analytics/zanthe_manager.h"
#include "services/remote/remote_config.h"

namespace ironlane {
namespace {

constexpr int heartbeatSeconds = 30;

}  // namespace

void AnalyticsManager::Init() {
    global<DesignEvents>().start();
    const auto heartbeat = [] {
        LogEvent("Event_GameRunTime", {{"time", heartbeatSeconds}});
        return true;
    };
    // Each beat sends the interval itself and not a running total, so ten events with 30 add up to
    // 300 seconds.
    ObjectTimers::loopCall(&object(), heartbeatSeconds, heartbeat, false);
}

void AnalyticsManager::LogEvent(std::string_view name, EventParams& parameters) {
    // The entries go into the caller's own object, which is why temporaries have their own
    // overload.
    parameters.set({"user_register", Archive::GetRegTime()}).set({"ABT", RemoteConfig::Singleton().config.abTestId});
    try {
        MobileAnalyticsManager::LogEvent(name, parameters);
        ZantheManager::Singleton().LogEvent(name, &parameters);
        AttributionManager::LogEvent(name, parameters);
    } catch (const std::exception&) {
        // Analytics must never disturb the game.
    }
}

}  // namespace ironlane
