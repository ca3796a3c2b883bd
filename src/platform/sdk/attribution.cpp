/*
 * Answers a start with fixed organic-install data or, without a developer key, with failures, and
 * passes events to the attribution sink. Call `initialize` first, since the answer goes to the
 * callbacks it stores.
 */
#include "platform/sdk/attribution.h"

#include "platform/device/log.h"
#include "platform/sdk/event_sink.h"
#include "platform/sdk/service_loop.h"

namespace ironlane {

void Attribution::initialize(std::string developerKey, std::string appId, Receiver receiver) {
    key = std::move(developerKey);
    app = std::move(appId);
    callbacks = std::move(receiver);
}

void Attribution::start() {
    serviceLoop().after(0, {this, &Attribution::answer});
}

// Reads the key when the loop runs it, not when `start` is called. Conversion is reported before
// app open either way.
void Attribution::answer() const {
    if (key.empty()) {
        callbacks.conversionFailure("no developer key");
        callbacks.appOpenFailure("no developer key");
    } else {
        callbacks.conversionData(app + " is an organic install");
        callbacks.appOpenData(app + " was opened without a link");
    }
}

void Attribution::sendEvent(std::string_view name, const EventParams& texts) const {
    eventSinks().attribution.record(name, texts);
}

void Attribution::log(std::string_view tag, std::string_view text) const {
    Log::info("attribution {}: {}", tag, text);
}

}  // namespace ironlane
