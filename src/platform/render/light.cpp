/*
 * Keeps a global list of the enabled lights and finds the one closest to a viewer in the
 * hierarchy.
 */
#include "platform/render/light.h"

#include "platform/scene/fields.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

struct LiveLights {
    std::vector<const Light*> list;
};

}  // namespace

const Light* Light::nearest(const SceneObject& viewer) {
    // Widens the search by one ancestor at a time, starting at the viewer itself; within one
    // level, the light enabled first wins.
    for (const SceneObject* node = &viewer; node; node = node->parent()) {
        for (const Light* light : global<LiveLights>().list) {
            if (light->object().isInside(*node)) return light;
        }
    }
    return nullptr;
}

void Light::loadFields(const Fields& fields) {
    fields.read("color", color);
    fields.read("intensity", intensity);
}

void Light::onEnable() {
    global<LiveLights>().list.push_back(this);
}

void Light::onDisable() {
    // Keeps the list free of pointers to disabled lights.
    std::erase(global<LiveLights>().list, this);
}

}  // namespace ironlane
