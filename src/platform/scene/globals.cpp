#include "platform/scene/globals.h"

#include <atomic>

#include "platform/scene/scene_graph.h"

namespace ironlane {
namespace {

/// Never freed, so that a program that ends without `resetGlobals` runs no destructor out of order.
std::vector<std::function<void()>>& releases() {
    static auto& list = *new std::vector<std::function<void()>>();
    return list;
}

std::atomic<unsigned> generation = 0;

}  // namespace

void detail::adoptGlobal(std::function<void()> release) {
    releases().push_back(std::move(release));
}

void resetGlobals() {
    // Components go first: their callbacks may still need windows and services.
    for (SceneObject* root : global<SceneGraph>().roots()) root->destroyNow();
    Objects::destroyAll();
    while (!releases().empty()) {
        const auto release = std::move(releases().back());
        releases().pop_back();
        release();
        Objects::destroyAll();
    }
    ++generation;
}

unsigned globalsGeneration() {
    return generation;
}

}  // namespace ironlane
