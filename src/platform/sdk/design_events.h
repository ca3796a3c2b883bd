#pragma once

#include "platform/sdk/event_sink.h"

namespace ironlane {

/// Stands in for the game analytics service, whose events are bare ids such as "shop:open".
class DesignEvents {
public:
    void start() { started = true; }

    /// Dropped before the start.
    void send(std::string_view id) const {
        if (started) eventSinks().game.record(id);
    }

private:
    bool started = false;
};

}  // namespace ironlane
