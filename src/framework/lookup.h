#pragma once

#include <string>
#include <string_view>

#include "platform/device/log.h"
#include "platform/device/type_name.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controller.h"
#include "platform/ui/panel.h"
#include "platform/ui/transition.h"

/// Finding what code names in a layout or a template. A name that is missing, or of another kind, is logged, and an
/// empty stand-in (hidden, for a widget) takes its place under the same parent, so that the screen or the model goes on
/// without it and later lookups find the stand-in instead of logging again. Like `Panel::child` and
/// `SceneObject::find`, these take a const parent and hand out what is below it to be changed.
namespace ironlane::Lookup {

template <class T = ui::Widget>
T& child(const ui::Panel& parent, std::string_view name) {
    if (T* found = parent.child<T>(name)) return *found;
    // A child of that name but another kind keeps its name; its stand-in gets one of its own.
    const bool taken = parent.child<ui::Widget>(name) != nullptr;
    const std::string standInName =
        taken ? std::string(name) + '#' + unqualifiedTypeName(typeid(T)) : std::string(name);
    if (T* standIn = parent.child<T>(standInName)) return *standIn;
    Log::error("{} has no {} \"{}\"", parent.name(), unqualifiedTypeName(typeid(T)), name);
    T& made = make<T>();
    made.setName(standInName);
    made.setVisible(false);
    const_cast<ui::Panel&>(parent).addChild(made);
    return made;
}

ui::Controller& controller(const ui::Panel& parent, std::string_view name);
ui::Transition& transition(const ui::Panel& parent, std::string_view name);
/// A node by its path ("RayLight_Start/X").
SceneObject& node(const SceneObject& root, std::string_view path);

/// A template made under `parent` (or at the top); a missing one is logged, and an empty node named by its path stands
/// in for it.
SceneObject& instance(std::string_view path, SceneObject* parent = nullptr);
/// A component of a package made as a page, not yet added anywhere; a missing one is logged, and an empty hidden page
/// of that name stands in for it.
ui::Panel& page(std::string_view package, std::string_view name, bool resize = false);

}  // namespace ironlane::Lookup
