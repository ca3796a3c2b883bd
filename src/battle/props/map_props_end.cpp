/*
 * Shows the finish line's effects, each after its own delay, once the GameEnd event arrives.
 * Creation subscribes to the event and sets the banner's material for the current language;
 * destruction unsubscribes.
 */
#include "battle/props/map_props_end.h"

#include "framework/event_dispatcher.h"
#include "framework/ui/ui_manager.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/tween.h"

namespace ironlane {

void MapPropsEnd::loadFields(const Fields& fields) {
    MapProps::loadFields(fields);
    fields.read("triggerEffects", triggerEffects);
    fields.read("triggerDelays", triggerDelays);
    fields.read("changeLangMeshRender", changeLangMeshRender);
    fields.read("chineseMat", chineseMat);
    fields.read("englishMat", englishMat);
    if (triggerDelays.size() != triggerEffects.size()) fields.reject("triggerDelays");
    // One delay for each effect (refused above if not), so that celebrating never reads past the list: a crash.
    triggerDelays.resize(triggerEffects.size());
}

void MapPropsEnd::onCreate() {
    EventDispatcher::Singleton().AddListenerOnce(EventID::GameEnd, {this, &MapPropsEnd::celebrate});
    // Comes after the subscription, so that a finish without a banner still celebrates.
    if (!changeLangMeshRender) return;
    changeLangMeshRender->setMaterial(
        Material::load(UIManager::Singleton().curLanguage == "chinese" ? chineseMat : englishMat));
}

void MapPropsEnd::onDestroy() {
    // The run may be torn down before GameEnd fires, and the dispatcher would then keep a callback
    // to a destroyed object.
    EventDispatcher::Singleton().RemoveListener(EventID::GameEnd, {this, &MapPropsEnd::celebrate});
}

void MapPropsEnd::celebrate() {
    for (std::size_t index = 0; index < triggerEffects.size(); ++index) {
        // An empty entry is skipped, but its delay keeps its place, so the indices of both lists
        // still match.
        if (SceneObject* effect = triggerEffects[index])
            Tweens::delayedCall(*effect, triggerDelays[index], [effect] { effect->setActive(true); });
    }
}

}  // namespace ironlane
