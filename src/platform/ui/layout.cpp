/*
 * Turns a tree of layouts into MessagePack and back by way of JSON, with the field names as keys.
 */
#include "platform/ui/layout.h"

#include <nlohmann/json.hpp>

namespace ironlane::ui {

// Enums go in as their numbers, so inserting a Property changes what older bytes mean. Reading
// needs every listed field.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Keyframe, time, value, ease)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Setting, property, numbers, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Condition, levelsUp, controller, pages)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rule, condition, settings)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ControllerLayout, name, pages)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TrackLayout, target, property, keys)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TransitionLayout, name, repeat, automatic, tracks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Layout, name, kind, url, guest, settings, shownWhen, rules, fallbacks, controllers,
                                   transitions, children)

std::string Layout::toBytes() const {
    std::string bytes;
    nlohmann::json::to_msgpack(*this, bytes);
    return bytes;
}

std::optional<Layout> Layout::fromBytes(std::string_view bytes) {
    try {
        // Bytes that don't parse, a missing field and a wrong type all throw an exception derived
        // from the one caught here.
        return nlohmann::json::from_msgpack(bytes).get<Layout>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

}  // namespace ironlane::ui
