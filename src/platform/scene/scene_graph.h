#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace ironlane {

/// All scene objects, and the lists of components that the frame calls. Reached as `global<SceneGraph>()`.
class SceneGraph {
public:
    /// The objects without a parent, oldest first.
    std::vector<SceneObject*> roots() const { return rootObjects; }

    /// Every component of that class on an active object.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (SceneObject* root : rootObjects) {
            for (T* component : root->componentsInChildren<T>(false)) found.push_back(component);
        }
        return found;
    }

    /// The first of them, or null.
    template <class T>
    T* find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    void runStarts();
    void runPhysicsStep() { run(stepping, &Component::onPhysicsStep); }
    void runUpdate() { run(updating, &Component::onUpdate); }
    void runLateUpdate() { run(lateUpdating, &Component::onLateUpdate); }

private:
    friend class Component;
    friend class SceneObject;

    using Components = std::vector<Ref<Component>>;

    void run(Components& components, void (Component::*callback)());

    std::vector<SceneObject*> rootObjects;
    Components starting;
    Components stepping;
    Components updating;
    Components lateUpdating;
};

}  // namespace ironlane
