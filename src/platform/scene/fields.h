#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace ironlane {

using Json = nlohmann::json;

/// The values that a template stores for one component. A key that is absent leaves the field at its default; a value
/// of the wrong kind, or a node that doesn't exist, logs an error and does the same.
///
/// Vectors are lists, or one number for every axis. Colours are "#rrggbb", "#rrggbbaa" or lists. A node is "." (the
/// component's own), or a path or name, looked for below the component's node and then from the template's root.
class Fields {
public:
    /// `node` carries the component and lies in the instance `root`.
    Fields(const Json& values, SceneObject& node, SceneObject& root) : values(values), node(node), root(root) {}

    template <class T>
    void read(std::string_view key, T& field) const {
        if (const Json* value = raw(key); value && !convert(*value, field)) reject(key);
    }

    /// Reads an enumeration by name; `names` are those of its values 0, 1, 2...
    template <class Enum>
    void read(std::string_view key, Enum& field, std::initializer_list<std::string_view> names) const {
        if (const int index = choice(key, names); index >= 0) field = static_cast<Enum>(index);
    }

    /// The value as it is stored, or null. It lives as long as the loaded template, so its address can key a cache.
    const Json* raw(std::string_view key) const;
    /// Reports a value that the component cannot use.
    void reject(std::string_view key) const;
    /// The stored keys that nobody asked for.
    std::vector<std::string> unreadKeys() const;

    // Conversions of stored values, also for those nested in a `raw` one. False when the value doesn't fit.
    bool convert(const Json& value, bool& field) const;
    bool convert(const Json& value, int& field) const;
    bool convert(const Json& value, float& field) const;
    bool convert(const Json& value, std::string& field) const;
    bool convert(const Json& value, Vector2& field) const;
    bool convert(const Json& value, Vector3& field) const;
    bool convert(const Json& value, Color& field) const;
    bool convert(const Json& value, Ref<SceneObject>& field) const;

    /// The component of that class on the named node.
    template <std::derived_from<Component> T>
    bool convert(const Json& value, Ref<T>& field) const {
        Ref<SceneObject> holder;
        field = convert(value, holder) ? holder->component<T>() : nullptr;
        return field != nullptr;
    }

    /// A single value counts as a list of one.
    template <class T>
    bool convert(const Json& value, std::vector<T>& field) const {
        field.clear();
        for (const Json* item : items(value)) {
            if (!convert(*item, field.emplace_back())) return false;
        }
        return true;
    }

private:
    static std::vector<const Json*> items(const Json& value);
    int choice(std::string_view key, std::initializer_list<std::string_view> names) const;

    const Json& values;
    SceneObject& node;
    SceneObject& root;
    mutable std::vector<const Json*> consumed;
};

}  // namespace ironlane
