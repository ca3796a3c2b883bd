/*
 * Keeps the tree of scene objects consistent: parents, active state and attached components. Links
 * change only through link and unlink, which keep the parent pointer in step with the parent's
 * child list or the graph's root list. Active state is cached in each object and pushed down the
 * tree by markActive before any component is refreshed.
 */
#include "platform/scene/scene_object.h"

#include "platform/device/log.h"
#include "platform/scene/globals.h"
#include "platform/scene/scene_graph.h"

namespace ironlane {

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
    auto& object = make<SceneObject>();
    object.label = std::move(name);
    object.link(parent);
    // link destroys the new object when the parent is no longer alive, so such an object starts
    // inactive.
    object.active = !object.isDestroyed() && (!parent || parent->active);
    return object;
}

void SceneObject::setLayer(int layer) {
    if (layer == layerNumber) return;
    layerNumber = layer;
    notify(&Component::onLayerChanged);
}

void SceneObject::setActive(bool value) {
    selfActive = value;
    refreshActive();
}

void SceneObject::refreshActive() {
    // The whole subtree changes first, so that every callback sees it in its new state.
    std::vector<Component*> affected;
    markActive(affected);
    for (Component* component : affected) component->refresh();
}

void SceneObject::markActive(std::vector<Component*>& affected) {
    const bool shouldBeActive = selfActive && !isDestroyed() && (!above || above->active);
    // An unchanged object ends the walk: the state of its children depends on it and on their own
    // flags, so nothing below changes either.
    if (shouldBeActive == active) return;
    active = shouldBeActive;
    affected.insert(affected.end(), attached.begin(), attached.end());
    for (SceneObject* child : below) child->markActive(affected);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
    if (isDestroyed()) return;
    if (parent && parent->isInside(*this)) return Log::error("\"{}\" cannot be put inside itself", label);
    // A copy, since moved() makes the cached pose stale and the next read overwrites it.
    const Pose before = worldPose();
    unlink();
    link(parent);
    moved();
    if (isDestroyed()) return;
    if (keepWorldPose) {
        const Vector3 outer = parent ? parent->worldScale() : Vector3(1);
        // World scale 6 under a parent of scale 2 becomes local scale 3. A parent flattened on any
        // axis can't be divided by, so the local scale is kept.
        if (outer.x * outer.y * outer.z != 0) setLocalScale(before.scale / outer);
        setPosition(before.position);
        setRotation(before.rotation);
    }
    const bool wasActive = active;
    refreshActive();
    // Objects that just became active or inactive had their components refreshed above; only those
    // active before and after get the parent callback.
    if (!wasActive || !active) return;
    for (const SceneObject* node : subtree(false)) node->notify(&Component::onParentChanged);
}

void SceneObject::link(SceneObject* parent) {
    if (parent && !parent->id().isAlive()) return destroyNow();
    above = parent;
    (above ? above->below : global<SceneGraph>().rootObjects).push_back(this);
}

void SceneObject::unlink() {
    std::erase(above ? above->below : global<SceneGraph>().rootObjects, this);
    above = nullptr;
}

void SceneObject::attach(Component& component, bool steps, bool updates, bool lateUpdates) {
    component.holder = this;
    if (isDestroyed()) return component.destroyNow();
    attached.push_back(&component);
    auto& graph = global<SceneGraph>();
    if (steps) graph.stepping.emplace_back(component);
    if (updates) graph.updating.emplace_back(component);
    if (lateUpdates) graph.lateUpdating.emplace_back(component);
    component.refresh();
}

void SceneObject::tearDown() {
    // A component or child that is itself halfway through destruction doesn't leave on its own.
    while (!attached.empty()) {
        Component* component = attached.front();
        component->destroyNow();
        std::erase(attached, component);
    }
    while (!below.empty()) {
        SceneObject* child = below.back();
        child->destroyNow();
        if (child->above == this) child->unlink();
    }
    // Pinned to the world pose before the parent is lost, so a destroyed object still reports
    // where it was.
    local = worldPose();
    unlink();
    active = false;
}

std::vector<SceneObject*> SceneObject::subtree(bool includeInactive) {
    std::vector<SceneObject*> found;
    for (std::vector<SceneObject*> open{this}; !open.empty();) {
        SceneObject* node = open.back();
        open.pop_back();
        if (!includeInactive && !node->active) continue;
        found.push_back(node);
        // Reversed, so that the first child is on top of the stack and comes out next.
        open.insert(open.end(), node->below.rbegin(), node->below.rend());
    }
    return found;
}

SceneObject* SceneObject::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : below) {
        if (child->label != path.substr(0, slash)) continue;
        // Follows only the first child of that name: for "a/b", a second child "a" isn't tried
        // when the first has no "b".
        return slash == path.npos ? child : child->find(path.substr(slash + 1));
    }
    return nullptr;
}

SceneObject* SceneObject::findDeep(std::string_view name) const {
    for (SceneObject* child : below) {
        if (child->label == name) return child;
    }
    for (const SceneObject* child : below) {
        if (SceneObject* found = child->findDeep(name)) return found;
    }
    return nullptr;
}

bool SceneObject::isInside(const SceneObject& ancestor) const {
    return this == &ancestor || (above && above->isInside(ancestor));
}

}  // namespace ironlane
