#pragma once

#include "platform/scene/globals.h"
#include "platform/scene/handler.h"

namespace ironlane {

/// What scenes and windows ask of the start-up objects above them: `global<LaunchHooks>().CheckOffline()`.
struct LaunchHooks {
    Action CheckOffline;  ///< Queues the offline reward when one is due.
    Action StartLoad;     ///< Lets the splash go on.
};

}  // namespace ironlane
