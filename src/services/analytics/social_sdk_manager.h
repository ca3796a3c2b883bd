#pragma once

#include "platform/scene/component.h"

namespace ironlane {

/// Tells the social SDK whenever the game starts or comes back.
class SocialSdkManager final : public Component {
    void onCreate() override { activate(); }
    void onApplicationPause(bool paused) override;
    static void activate();
};

}  // namespace ironlane
