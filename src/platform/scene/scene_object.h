#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/rotation.h"
#include "platform/scene/component.h"

namespace ironlane {

/// A named node of the scene: a transform, children and components. Destroying it destroys all of them.
class SceneObject final : public Object {
public:
    /// A new, active object at its parent's origin.
    static SceneObject& create(std::string name, SceneObject* parent = nullptr);

    const std::string& name() const { return label; }
    void setName(std::string name) { label = std::move(name); }
    int layer() const { return layerNumber; }
    void setLayer(int layer);

    bool activeSelf() const { return selfActive; }
    /// Active itself, and so is everything above it.
    bool isActive() const { return active; }
    void setActive(bool active);

    SceneObject* parent() const { return above; }
    /// Moves it to the end of the new parent's children. It stays where it is in the world unless `keepWorldPose` is
    /// off.
    void setParent(SceneObject* parent, bool keepWorldPose = true);
    int childCount() const { return static_cast<int>(below.size()); }
    SceneObject& child(int index) const { return *below.at(index); }
    /// A copy, so the children may change while it is walked.
    std::vector<SceneObject*> children() const { return below; }
    /// This object and all below it, depth first.
    std::vector<SceneObject*> subtree(bool includeInactive = true);
    /// By a path of child names: "trunk/carBody".
    SceneObject* find(std::string_view path) const;
    /// By name at any depth: the direct children first, then each child's subtree in turn.
    SceneObject* findDeep(std::string_view name) const;
    /// True for the object itself too.
    bool isInside(const SceneObject& ancestor) const;

    Vector3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vector3 localScale() const { return local.scale; }
    Vector3 localEulerAngles() const { return toEuler(local.rotation); }
    void setLocalPosition(Vector3 position);
    void setLocalRotation(const Quat& rotation);
    void setLocalScale(Vector3 scale);
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(fromEuler(degrees)); }

    Vector3 position() const { return worldPose().position; }
    Quat rotation() const { return worldPose().rotation; }
    /// The product of the scales from the root down.
    Vector3 worldScale() const { return worldPose().scale; }
    Vector3 eulerAngles() const { return toEuler(rotation()); }
    void setPosition(Vector3 position);
    void setRotation(const Quat& rotation);
    void setEulerAngles(Vector3 degrees) { setRotation(fromEuler(degrees)); }

    Vector3 forward() const { return rotation() * Axis::forward; }
    Vector3 up() const { return rotation() * Axis::up; }
    Vector3 right() const { return rotation() * Axis::right; }
    /// Faces along `direction`; a zero direction changes nothing.
    void setForward(Vector3 direction, Vector3 up = Axis::up);
    void lookAt(Vector3 point, Vector3 up = Axis::up) { setForward(point - position(), up); }

    const Matrix4& localToWorld() const;
    Vector3 pointToWorld(Vector3 localPoint) const;
    Vector3 pointToLocal(Vector3 worldPoint) const;
    Vector3 directionToWorld(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 directionToLocal(Vector3 worldDirection) const { return conjugate(rotation()) * worldDirection; }

    /// Changes whenever its transform or one above it was written.
    std::uint32_t worldVersion() const;

    template <std::derived_from<Component> T>
    T& addComponent() {
        // A component joins only the per-frame lists whose callback it overrides.
        using Inherited = void (Component::*)();
        const bool idleInStep = requires {
            requires std::same_as<decltype(&T::onPhysicsStep), Inherited>;
        };
        const bool idleInFrame = requires {
            requires std::same_as<decltype(&T::onUpdate), Inherited>;
        };
        const bool idleLate = requires {
            requires std::same_as<decltype(&T::onLateUpdate), Inherited>;
        };
        T& added = make<T>();
        attach(added, !idleInStep, !idleInFrame, !idleLate);
        return added;
    }

    /// The first component of that class or interface, or null.
    template <class T>
    T* component() const {
        for (Component* candidate : attached) {
            if (auto* found = dynamic_cast<T*>(candidate)) return found;
        }
        return nullptr;
    }

    /// Searches this object, then upward.
    template <class T>
    T* componentInParents() const {
        T* found = component<T>();
        return found || !above ? found : above->componentInParents<T>();
    }

    /// Searches this object, then depth first, inactive objects included.
    template <class T>
    T* componentInChildren() const {
        T* found = component<T>();
        for (auto next = below.begin(); !found && next != below.end(); ++next)
            found = (*next)->componentInChildren<T>();
        return found;
    }

    /// A copy of the list, so components may come and go while it is walked.
    template <class T = Component>
    std::vector<T*> components() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }

    template <class T>
    std::vector<T*> componentsInChildren(bool includeInactive = true) {
        std::vector<T*> found;
        for (const SceneObject* node : subtree(includeInactive)) node->collect(found);
        return found;
    }

    /// Calls a callback of every live component: `notify(&Component::onTriggerEnter, other)`.
    template <class Callback, class... Args>
    void notify(Callback callback, Args&&... args) const {
        for (Component* listener : std::vector(attached)) {
            if (listener->isLive()) (listener->*callback)(args...);
        }
    }

    /// Spares this root object when another engine scene is loaded.
    void keepAcrossScenes() { kept = true; }
    bool isKeptAcrossScenes() const { return kept; }

private:
    friend class Component;

    struct Pose {
        Vector3 position;
        Quat rotation;
        Vector3 scale{1};
    };

    void tearDown() override;
    void attach(Component& component, bool steps, bool updates, bool lateUpdates);
    void link(SceneObject* parent);
    void unlink();
    void refreshActive();
    void markActive(std::vector<Component*>& affected);
    void moved();
    void markStale();
    const Pose& worldPose() const;

    template <class T>
    void collect(std::vector<T*>& found) const {
        for (Component* candidate : attached) {
            if (auto* match = dynamic_cast<T*>(candidate)) found.push_back(match);
        }
    }

    std::string label;
    int layerNumber = 0;
    bool selfActive = true;
    bool active = true;
    bool kept = false;

    // Objects unlink themselves as they are destroyed, so these never dangle.
    SceneObject* above = nullptr;
    std::vector<SceneObject*> below;
    std::vector<Component*> attached;

    Pose local;
    mutable Pose world;
    mutable Matrix4 matrix;
    mutable std::uint32_t worldRefreshes = 0;
    mutable bool stale = true;  ///< `world` and `matrix` are out of date, here and everywhere below.
};

}  // namespace ironlane
