/*
 * Reports an activation at creation and at each return from a pause, after initializing the SDK if
 * that is still to be done.
 */
#include "services/analytics/social_sdk_manager.h"

#include "platform/scene/globals.h"
#include "platform/sdk/social.h"

namespace ironlane {

void SocialSdkManager::onApplicationPause(bool paused) {
    if (!paused) activate();
}

void SocialSdkManager::activate() {
    auto& social = global<Social>();
    if (social.isInitialized()) return social.reportActivation();
    social.initialize([&social] {
        social.setAutomaticEvents(true);
        social.reportActivation();
    });
}

}  // namespace ironlane
