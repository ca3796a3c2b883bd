/*
 * Finds and adds components by their registered class names, and applies a tint or a layer to a
 * subtree. The lookups by name rest on `ComponentRegistry`, and a name it doesn't know leads to
 * null.
 */
#include "framework/scene_object_extension.h"

#include <cstdlib>

#include "platform/device/type_name.h"
#include "platform/render/renderer.h"
#include "platform/scene/layers.h"

namespace ironlane::SceneObjectExtension {

std::string className(const std::type_info& type) {
    return unqualifiedTypeName(type);
}

Component* GetOrAddComponent(SceneObject& go, std::string_view type) {
    // An existing component is returned first, so repeated calls don't add a second one.
    if (Component* found = GetComponentByName(go, type)) return found;
    const auto add = ComponentRegistry::find(type);
    return add ? &add(go) : nullptr;
}

Component* GetComponentByName(const SceneObject& go, std::string_view className) {
    return ComponentRegistry::componentNamed(go, className);
}

Component* GetComponentInChildByName(const SceneObject& go, std::string_view className) {
    // `go` itself is not examined; the first child with a match wins.
    for (const SceneObject* child : go.children()) {
        if (Component* found = GetComponentByName(*child, className)) return found;
    }
    return nullptr;
}

void SetChildColor(SceneObject& go, Color color) {
    for (Renderer* renderer : go.componentsInChildren<Renderer>()) renderer->material().tint = color;
}

void SetLayer(SceneObject& go, std::string_view layerName, bool isCycle) {
    const int layer = Layers::number(layerName);
    // A negative number means an unknown name. Returning here keeps the subtree from being changed
    // in part.
    if (layer < 0) return Log::error("there is no layer \"{}\"", layerName);
    for (SceneObject* node : isCycle ? go.subtree() : std::vector{&go}) node->setLayer(layer);
}

}  // namespace ironlane::SceneObjectExtension
