#pragma once

#include "platform/scene/handler.h"
#include "platform/sdk/event_params.h"

namespace ironlane {

/// Stands in for the service that tells where an install came from. Every install is organic.
class Attribution final : public Object {
public:
    /// Each gets the data, or the reason of the failure.
    struct Receiver {
        Handler<const std::string&> conversionData;
        Handler<const std::string&> conversionFailure;
        Handler<const std::string&> appOpenData;
        Handler<const std::string&> appOpenFailure;
    };

    void initialize(std::string developerKey, std::string appId, Receiver receiver);
    /// Answers later; without a developer key, with failures.
    void start();
    void sendEvent(std::string_view name, const EventParams& texts) const;
    /// Writes to the service's own log.
    void log(std::string_view tag, std::string_view text) const;

private:
    void answer() const;

    std::string key;
    std::string app;
    Receiver callbacks;
};

}  // namespace ironlane
