/*
 * Creates scene objects from templates by path, gives effects a limited life, and moves or finds
 * objects in the hierarchy. The effect overloads end in `playFor`, which schedules the destruction
 * as soon as the instance exists; the caller then places it. A failed load travels up as null, so
 * each step after it checks the pointer first.
 */
#include "framework/res_helper.h"
#include "platform/device/log.h"
#include "platform/render/particle_system.h"
#include "platform/scene/templates.h"
#include "platform/scene/tween.h"

namespace ironlane::ResHelper {

SceneObject* Instantiate(std::string_view path, SceneObject* parent) {
    SceneObject* instance = Templates::instantiate(path, parent);
    if (!instance) Log::error("不能找到资源:{}", path);
    return instance;
}

namespace {

/// Destroyed after that many seconds. It stands where its template puts it.
SceneObject* playFor(std::string_view path, SceneObject* parent, float seconds) {
    SceneObject* effect = Instantiate(path, parent);
    if (effect) Tweens::destroyAfter(*effect, seconds);
    return effect;
}

}  // namespace

SceneObject* PlayEffect(std::string_view path, SceneObject* parent, Vector3 pos, float destoryTime) {
    SceneObject* effect = playFor(path, parent, destoryTime);
    // Set after the template's own placement, and in world space, so a parent doesn't shift the
    // effect.
    if (effect) effect->setPosition(pos);
    return effect;
}

SceneObject* PlayEffect(std::string_view path, SceneObject* parent, float destoryTime) {
    SceneObject* effect = playFor(path, parent, destoryTime);
    // Without a parent the effect stays where its template puts it.
    if (effect && parent) {
        effect->setPosition(parent->position());
        effect->setRotation(parent->rotation());
    }
    return effect;
}

SceneObject* PlayEffect(std::string_view path, Vector3 pos, const Quat& rotation, float destoryTime) {
    SceneObject* effect = PlayEffect(path, nullptr, pos, destoryTime);
    if (effect) effect->setRotation(rotation);
    return effect;
}

SceneObject* PlayEffect(std::string_view path, Vector3 pos, float destoryTime) {
    // Asking first means that a missing effect is logged once, as an effect, and never reaches the
    // error in `Instantiate`.
    if (Templates::exists(path)) return PlayEffect(path, nullptr, pos, destoryTime);
    if (!path.empty()) Log::error("不能发现特效:{}", path);
    return nullptr;
}

SceneObject& AddChild(SceneObject& child, SceneObject* parent, Vector3 localPos, const Quat& localRotation,
                      Vector3 localScale) {
    // The pose that the child had before doesn't matter: all three local values are overwritten
    // next.
    child.setParent(parent, false);
    child.setLocalPosition(localPos);
    child.setLocalRotation(localRotation);
    child.setLocalScale(localScale);
    return child;
}

SceneObject* FindSceneObjectByName(const SceneObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    const auto children = parent->children();
    // The first direct child with that name wins; later duplicates are not seen.
    const auto found = std::ranges::find(children, name, &SceneObject::name);
    return found == children.end() ? nullptr : *found;
}

SceneObject* FindSceneObjectByNameInAllChildren(const SceneObject* parent, std::string_view name) {
    return parent ? parent->findDeep(name) : nullptr;
}

void ParticlesSimulationToCustom(SceneObject& node, SceneObject& customSimulationSpace) {
    for (ParticleSystem* particles : node.componentsInChildren<ParticleSystem>(false)) {
        // Systems that simulate in another space keep it.
        if (particles->space() == ParticleSystem::Space::World) particles->setCustomSpace(customSimulationSpace);
    }
}

}  // namespace ironlane::ResHelper
