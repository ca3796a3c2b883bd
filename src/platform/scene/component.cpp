/*
 * Turns changes of state into callbacks: `refresh` compares what the component should be with what
 * it is, and calls only what the difference needs.
 */
#include "platform/scene/component.h"

#include "platform/scene/globals.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/task.h"

namespace ironlane {

void Component::setEnabled(bool enabled) {
    switchedOn = enabled;
    refresh();
}

void Component::startTask(Task task) {
    runTask(*this, std::move(task));
}

ObjectId Component::timerGroup() const {
    return holder->id();
}

void Component::refresh() {
    // `switchedOn` plays no part here, so a disabled component is created too.
    if (!created && holder->isActive() && !isDestroyed()) {
        created = true;
        onCreate();
    }
    // Worked out after `onCreate`, which may itself switch the component. `live` is set before the
    // callbacks, so a nested `refresh` doesn't repeat them.
    const bool shouldLive = created && switchedOn && holder->isActive() && !isDestroyed();
    if (shouldLive == live) return;
    live = shouldLive;
    if (!live) return onDisable();
    if (!started) global<SceneGraph>().starting.emplace_back(this);
    onEnable();
}

void Component::tearDown() {
    // Once the component counts as destroyed, this gives a live one its `onDisable` before
    // `onDestroy`.
    refresh();
    if (created) onDestroy();
    std::erase(holder->attached, this);
}

}  // namespace ironlane
