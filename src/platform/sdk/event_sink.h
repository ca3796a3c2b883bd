#pragma once

#include "platform/scene/handler.h"
#include "platform/sdk/event_params.h"

namespace ironlane {

/// Where an analytics service keeps what it is told: one line of JSON an event, in "analytics/<name>.jsonl" in the
/// data folder. A full file becomes "<name>.old.jsonl". What can't be written is dropped.
class EventSink {
public:
    static constexpr std::size_t fileLimit = 256 << 10;  ///< Bytes.

    explicit EventSink(std::string name) : name(std::move(name)) {}

    bool failing = false;  ///< Makes `record` throw.
    HandlerList<std::string_view, const EventParams&> onEvent;

    void record(std::string_view event, const EventParams& params = {});

private:
    void append(const std::string& line) const;

    std::string name;
};

struct EventSinks {
    EventSink mobile{"mobile"};
    EventSink java{"java"};
    EventSink attribution{"attribution"};
    EventSink social{"social"};
    EventSink game{"game"};
};

EventSinks& eventSinks();

}  // namespace ironlane
