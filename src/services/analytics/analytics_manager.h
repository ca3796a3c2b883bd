#pragma once

#include "framework/singleton.h"
#include "platform/sdk/event_params.h"

namespace ironlane {

/// Sends every analytics event to the three sinks, and reports play time.
class AnalyticsManager final : public SingletonBehaviour<AnalyticsManager> {
public:
    void Init();

    /// Adds "user_register" and "ABT" to the parameters. A sink that fails keeps the event from those after it, and
    /// the caller never knows.
    static void LogEvent(std::string_view name, EventParams& parameters);
    static void LogEvent(std::string_view name, EventParams&& parameters = {}) { LogEvent(name, parameters); }
};

}  // namespace ironlane
