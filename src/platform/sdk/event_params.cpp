/*
 * Keeps event parameters in a flat list with unique names. Everything that adds one goes through
 * `set`, which searches the list and either overwrites in place or appends.
 */
#include "platform/sdk/event_params.h"

#include <algorithm>

#include <fmt/core.h>

namespace ironlane {

std::string EventParam::text() const {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

EventParams::EventParams(std::initializer_list<EventParam> params) {
    // A repeated name keeps its first place and takes the last value: a=1, b=2, a=3 becomes a=3,
    // b=2.
    for (const EventParam& param : params) set(param);
}

EventParams& EventParams::set(EventParam param) {
    const auto same = std::ranges::find(entries, param.name, &EventParam::name);
    if (same == entries.end()) {
        entries.push_back(std::move(param));
    } else {
        *same = std::move(param);
    }
    return *this;
}

EventParams& EventParams::setAll(const EventParams& others) {
    for (const EventParam& param : others) set(param);
    return *this;
}

const EventParam* EventParams::find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &EventParam::name);
    // The pointer goes into the vector, so a later `set` that appends may invalidate it.
    return found == entries.end() ? nullptr : &*found;
}

EventParams EventParams::asText() const {
    EventParams texts;
    for (const EventParam& param : entries) texts.set({param.name, param.text()});
    return texts;
}

}  // namespace ironlane
