#pragma once

#include <utility>

#include "platform/render/render_settings.h"
#include "platform/scene/component.h"

namespace ironlane {

/// Shows fog in its camera's picture, whatever the global switch says.
class FogEnableForCamera final : public Component {
    void onPreRender() override { revertFogState = std::exchange(renderSettings().fog.enabled, true); }
    void onPostRender() override { renderSettings().fog.enabled = revertFogState; }

    bool revertFogState = false;
};

}  // namespace ironlane
