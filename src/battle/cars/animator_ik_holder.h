#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handler.h"

namespace ironlane {

/// Passes the robot's inverse-kinematics pass on to the weapons that aim with it.
class AnimatorIKHolder final : public Component {
public:
    HandlerList<int> onIkCall;  ///< With the layer's index.

    void onAnimatorIk(int layerIndex) override { onIkCall(layerIndex); }
};

}  // namespace ironlane
