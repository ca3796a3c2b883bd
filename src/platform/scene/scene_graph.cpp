/*
 * Runs the per-frame callbacks, starting the waiting components before each pass.
 */
#include "platform/scene/scene_graph.h"

#include <utility>

namespace ironlane {

void SceneGraph::runStarts() {
    // onStart may queue more components, hence the loop. One that isn't live leaves the queue
    // still unstarted.
    while (!starting.empty()) {
        for (const Ref<Component>& component : std::exchange(starting, {})) {
            if (!component || !component->isLive() || std::exchange(component->started, true)) continue;
            component->onStart();
        }
    }
}

void SceneGraph::run(Components& components, void (Component::*callback)()) {
    runStarts();
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    // Components added by a callback wait for the next pass; an index survives the list growing.
    for (std::size_t index = 0, count = components.size(); index < count; ++index) {
        Component* component = components[index];
        if (component && component->isLive() && component->started) (component->*callback)();
    }
}

}  // namespace ironlane
