/*
 * Hands out the shared settings through the scene's globals.
 */
#include "platform/ui/settings.h"

#include "platform/scene/globals.h"

namespace ironlane::ui {

Settings& settings() {
    return global<Settings>();
}

}  // namespace ironlane::ui
