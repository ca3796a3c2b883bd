#include "framework/lookup.h"

namespace ironlane::Lookup {

ui::Controller& controller(const ui::Panel& parent, std::string_view name) {
    if (ui::Controller* found = parent.controller(name)) return *found;
    Log::error("{} has no controller \"{}\"", parent.name(), name);
    return const_cast<ui::Panel&>(parent).addController(std::string(name), {});
}

ui::Transition& transition(const ui::Panel& parent, std::string_view name) {
    if (ui::Transition* found = parent.transition(name)) return *found;
    Log::error("{} has no transition \"{}\"", parent.name(), name);
    return const_cast<ui::Panel&>(parent).addTransition(std::string(name));
}

SceneObject& node(const SceneObject& root, std::string_view path) {
    if (SceneObject* found = root.find(path)) return *found;
    // The stand-in is a direct child named by the whole path, which `find` reads as a path and so never finds.
    for (SceneObject* child : root.children())
        if (child->name() == path) return *child;
    Log::error("{} has no node \"{}\"", root.name(), path);
    return SceneObject::create(std::string(path), const_cast<SceneObject*>(&root));
}

}  // namespace ironlane::Lookup
