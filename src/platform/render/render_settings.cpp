/*
 * Keeps the render settings reachable from anywhere, to be changed in place.
 */
#include "platform/render/render_settings.h"

#include "platform/scene/globals.h"

namespace ironlane {

RenderSettings& renderSettings() {
    return global<RenderSettings>();
}

}  // namespace ironlane
