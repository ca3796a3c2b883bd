#pragma once

#include <algorithm>

#include "bake/templates/value.h"

namespace ironlane::bake {

/// Reads a map, and refuses afterwards the keys that nobody asked for.
class Keys {
public:
    explicit Keys(const Value& map) : map(map) {}

    Value operator[](std::string_view key) {
        const Value value = map[key];
        if (value) asked.emplace_back(key);
        return value;
    }

    Value at(std::string_view key) {
        const Value value = (*this)[key];
        if (!value) map.fail("\"" + std::string(key) + "\" is missing");
        return value;
    }

    /// Later values see the names of `scope`, and those under the map's own "let".
    void enter(Scope scope) {
        for (const auto& [name, value] : (*this)["let"].entries()) scope = scope.with(name, value.seenFrom(scope));
        map = map.seenFrom(scope);
    }

    void refuseOthers() const {
        for (const auto& [key, value] : map.entries()) {
            if (std::ranges::find(asked, key) == asked.end()) value.fail("unknown or empty key \"" + key + "\"");
        }
    }

private:
    Value map;
    std::vector<std::string> asked;
};

}  // namespace ironlane::bake
