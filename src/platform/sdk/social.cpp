/*
 * Completes its start through the service loop and records activations as events, with the app id
 * from the settings.
 */
#include "platform/sdk/social.h"

#include "platform/sdk/event_sink.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/sdk/service_loop.h"

namespace ironlane {

void Social::initialize(Action done) {
    const auto complete = [this, done = std::move(done)] {
        // Set before the callback, which may already ask isInitialized.
        initialized = true;
        done();
    };
    serviceLoop().after(0, {this, complete});
}

void Social::reportActivation() const {
    eventSinks().social.record("activation", {{"app", sdkSettings().socialAppId}, {"automatic", automaticEvents}});
}

}  // namespace ironlane
