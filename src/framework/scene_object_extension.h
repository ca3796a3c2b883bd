#pragma once

#include <typeinfo>

#include "platform/device/log.h"
#include "platform/math/color.h"
#include "platform/scene/component_registry.h"

namespace ironlane::SceneObjectExtension {

/// A class's name as it is written, without its namespace.
std::string className(const std::type_info& type);

inline bool IsNull(const Object* o) {
    return !o || o->isDestroyed();
}

template <class T>
T& GetOrAddComponent(SceneObject& go) {
    T* found = go.component<T>();
    return found ? *found : go.addComponent<T>();
}

/// By the class's registered name; null for a name that isn't registered.
Component* GetOrAddComponent(SceneObject& go, std::string_view type);

/// Logs an error when there is none.
template <class T>
T* GetComponent(const SceneObject& go) {
    T* found = go.component<T>();
    if (!found) Log::error("{}can not find component : {}", go.name(), className(typeid(T)));
    return found;
}

Component* GetComponentByName(const SceneObject& go, std::string_view className);
/// Searches the direct children only.
Component* GetComponentInChildByName(const SceneObject& go, std::string_view className);

template <class Interface>
std::vector<Interface*> GetInterfaces(const SceneObject& go) {
    if constexpr (std::is_abstract_v<Interface> && !std::derived_from<Interface, Object>) {
        return go.components<Interface>();
    } else {
        Log::error("{}: is not an actual interface!", className(typeid(Interface)));
        return {};
    }
}

template <class Interface>
Interface* GetInterface(const SceneObject& go) {
    const auto found = GetInterfaces<Interface>(go);
    return found.empty() ? nullptr : found.front();
}

inline std::vector<SceneObject*> GetChilds(const SceneObject& go) {
    return go.children();
}

/// Tints every renderer of the subtree.
void SetChildColor(SceneObject& go, Color color);
/// With `isCycle`, on the whole subtree. An unknown name is logged and changes nothing.
void SetLayer(SceneObject& go, std::string_view layerName, bool isCycle);

template <class T>
void RemoveComponent(const SceneObject& go) {
    if (T* found = go.component<T>()) found->destroy();
}

}  // namespace ironlane::SceneObjectExtension
