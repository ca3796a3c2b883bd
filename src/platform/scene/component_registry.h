#pragma once

#include <string>
#include <string_view>

#include "platform/device/type_name.h"
#include "platform/scene/scene_object.h"

namespace ironlane {

/// The component classes that templates may name. The platform's own are always there (platform_components.cpp).
namespace ComponentRegistry {
using Adder = Component& (*)(SceneObject&);
using Test = bool (*)(const Component&);

void define(std::string name, Adder adder, Test test);
/// Null for an unknown name.
Adder find(std::string_view name);
/// The object's component that was registered under that name, or null.
Component* componentNamed(const SceneObject& object, std::string_view name);
}  // namespace ComponentRegistry

/// Registers the class under its own name, which is the name that templates give it.
template <std::derived_from<Component> T>
void registerComponent() {
    ComponentRegistry::define(
        unqualifiedTypeName(typeid(T)), [](SceneObject& object) -> Component& { return object.addComponent<T>(); },
        [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
}

void registerPlatformComponents();

}  // namespace ironlane
