#pragma once

#include "framework/singleton.h"
#include "platform/sdk/event_params.h"

namespace ironlane {

/// Starts the install-attribution SDK, and forwards events to it.
class AttributionManager final : public SingletonBehaviour<AttributionManager> {
public:
    std::string devKey;  ///< Set ahead of time.
    std::string appid;   ///< Set ahead of time.

    /// Every value goes as text.
    static void LogEvent(std::string_view name, const EventParams& paras = {});

private:
    void onStart() override;
};

}  // namespace ironlane
