#pragma once

#include "platform/scene/scene_object.h"

namespace ironlane {

/// Keeps its object alive across engine scene loads.
class DontDestroy final : public Component {
    void onCreate() override { object().keepAcrossScenes(); }
};

}  // namespace ironlane
