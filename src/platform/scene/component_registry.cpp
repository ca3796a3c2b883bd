/*
 * Maps names to an adder and a test for a component class, so that text can create a component or
 * pick one out of an object. Both lookups go through one helper, which registers the platform's
 * classes before its first search.
 */
#include "platform/scene/component_registry.h"

#include <map>
#include <utility>

#include "platform/scene/globals.h"

namespace ironlane::ComponentRegistry {
namespace {

struct Entry {
    Adder adder = nullptr;
    Test test = nullptr;
};

struct Registry {
    std::map<std::string, Entry, std::less<>> entries;
    bool hasPlatformComponents = false;
};

Entry entryNamed(std::string_view name) {
    auto& registry = global<Registry>();
    // The flag is set before the call, so a lookup during registration doesn't start it again.
    if (!std::exchange(registry.hasPlatformComponents, true)) registerPlatformComponents();
    const auto found = registry.entries.find(name);
    return found == registry.entries.end() ? Entry() : found->second;
}

}  // namespace

void define(std::string name, Adder adder, Test test) {
    global<Registry>().entries[std::move(name)] = {adder, test};
}

Adder find(std::string_view name) {
    return entryNamed(name).adder;
}

Component* componentNamed(const SceneObject& object, std::string_view name) {
    const Test test = entryNamed(name).test;
    for (Component* component : object.components()) {
        if (test && test(*component)) return component;
    }
    return nullptr;
}

}  // namespace ironlane::ComponentRegistry
