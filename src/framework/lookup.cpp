#include "framework/lookup.h"

#include "framework/res_helper.h"
#include "framework/ui/ui_manager.h"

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
    // A missing "RayLight_Start/X" becomes one child with that whole name, slash included, not a
    // chain of two nodes.
    return SceneObject::create(std::string(path), const_cast<SceneObject*>(&root));
}

SceneObject& instance(std::string_view path, SceneObject* parent) {
    if (SceneObject* made = ResHelper::Instantiate(path, parent)) return *made;
    return SceneObject::create(std::string(path), parent);
}

ui::Panel& page(std::string_view package, std::string_view name, bool resize) {
    if (ui::Panel* made = UIManager::Singleton().CreateUIPage(package, name, resize)) return *made;
    Log::error("{} has no page \"{}\"", package, name);
    // This page has no parent, so asking again for the same missing page logs again and makes
    // another.
    ui::Panel& standIn = make<ui::Panel>();
    standIn.setName(std::string(name));
    standIn.setVisible(false);
    return standIn;
}

}  // namespace ironlane::Lookup
