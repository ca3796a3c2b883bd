/*
 * Turns the JSON values stored for a component into typed fields and keeps track of which ones
 * were asked for. Lookups by key go through `raw`, which records the address of the value it
 * finds; `unreadKeys` later lists the entries whose address was not recorded. Conversions only
 * return whether the value fits, and the code that knows the key calls `reject` to log the
 * failure.
 */
#include "platform/scene/fields.h"

#include <nlohmann/json.hpp>

#include "platform/device/log.h"

namespace ironlane {
namespace {

/// Fills at least `fewest` axes from a list, or all of them from one number.
template <class Vector>
bool convertAxes(const Json& value, Vector& field, int fewest = Vector::length()) {
    if (value.is_number()) field = Vector(value.get<float>());
    if (!value.is_array()) return value.is_number();
    const auto count = static_cast<int>(value.size());
    if (count < fewest || count > Vector::length() ||
        !std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_number)))
        return false;
    // Axes that a short list leaves out stay at 1, so the colour [0.2, 0.4, 0.6] gets 1 as its
    // fourth value.
    field = Vector(1);
    for (int axis = 0; axis < count; ++axis) field[axis] = value[axis];
    return true;
}

template <class T>
bool assignIf(bool fits, const Json& value, T& field) {
    if (fits) field = value.get<T>();
    return fits;
}

}  // namespace

const Json* Fields::raw(std::string_view key) const {
    const auto found = values.find(key);
    // The address stands for the entry, so the JSON must not be changed or moved while this object
    // is in use.
    return found == values.end() ? nullptr : consumed.emplace_back(&*found);
}

void Fields::reject(std::string_view key) const {
    Log::error("{}: node \"{}\" has a bad value for \"{}\"", root.name(), node.name(), key);
}

std::vector<std::string> Fields::unreadKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : values.items()) {
        if (std::ranges::find(consumed, &entry.value()) == consumed.end()) keys.push_back(entry.key());
    }
    return keys;
}

bool Fields::convert(const Json& value, bool& field) const {
    return assignIf(value.is_boolean(), value, field);
}

bool Fields::convert(const Json& value, int& field) const {
    return assignIf(value.is_number(), value, field);
}

bool Fields::convert(const Json& value, float& field) const {
    return assignIf(value.is_number(), value, field);
}

bool Fields::convert(const Json& value, std::string& field) const {
    // A number is accepted as text: 12 becomes "12".
    if (value.is_number()) field = value.dump();
    return value.is_number() || assignIf(value.is_string(), value, field);
}

bool Fields::convert(const Json& value, Vector2& field) const {
    return convertAxes(value, field);
}

bool Fields::convert(const Json& value, Vector3& field) const {
    return convertAxes(value, field);
}

bool Fields::convert(const Json& value, Color& field) const {
    if (!value.is_string()) return convertAxes(value, field, 3);
    const auto color = parseColor(value.get_ref<const std::string&>());
    // Text that isn't a colour leaves the field as it was.
    field = color.value_or(field);
    return color.has_value();
}

bool Fields::convert(const Json& value, Ref<SceneObject>& field) const {
    std::string path;
    if (!convert(value, path)) return false;
    field = path == "." ? &node : nullptr;
    // Tries `find` and then `findDeep` from the component's node, then both from the root; the
    // first hit wins, so a nearby node hides one of the same name elsewhere.
    for (const SceneObject* start : {&node, &root}) {
        if (!field) field = start->find(path);
        if (!field) field = start->findDeep(path);
    }
    return field != nullptr;
}

std::vector<const Json*> Fields::items(const Json& value) {
    // The pointers lead into `value`, which must outlive the list.
    if (!value.is_array()) return {&value};
    std::vector<const Json*> list;
    for (const Json& item : value) list.push_back(&item);
    return list;
}

int Fields::choice(std::string_view key, std::initializer_list<std::string_view> names) const {
    const Json* value = raw(key);
    // An absent key gives -1 silently, while a bad value gives -1 and an error. Otherwise the
    // result is the position in `names`: the second name gives 1.
    if (!value) return -1;
    const auto found = std::ranges::find(names, value->is_string() ? value->get<std::string>() : std::string());
    if (found != names.end()) return static_cast<int>(found - names.begin());
    reject(key);
    return -1;
}

}  // namespace ironlane
