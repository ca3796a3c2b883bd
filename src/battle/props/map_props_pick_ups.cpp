/*
 * Hands energy and diamonds to cars that touch them. The shared trigger handler finds the living
 * actor and passes it to offerTo, where each kind decides whether to accept it; accepting ends in
 * vanish, which plays a flash and destroys the object.
 */
#include "battle/props/map_props_pick_ups.h"

#include "battle/battle_messages.h"
#include "battle/cars/actor.h"
#include "battle/level/level_runtime.h"
#include "battle/weapons/damage.h"
#include "framework/res_helper.h"
#include "framework/scene_object_extension.h"
#include "framework/ui/ui_manager.h"
#include "platform/scene/fields.h"

namespace ironlane {

void MapPropsPickUp::onCreate() {
    SceneObjectExtension::SetLayer(object(), "Energon", true);
}

void MapPropsPickUp::onTriggerEnter(Collider& other) {
    // Once vanish has set isDestroy, further touches are ignored, so a pick-up pays out a single
    // time.
    if (Actor* actor = Damage::livingOwner(other); actor && !isDestroy) offerTo(*actor);
}

void MapPropsPickUp::vanish(float flashHeight, float flashTime) {
    isDestroy = true;
    // Uses the level's root, because this object is destroyed just below.
    ResHelper::PlayEffect("Effect/Explode/Explode", LevelRuntime::root(), object().position() + Axis::up * flashHeight,
                          flashTime);
    object().destroy();
}

void MapPropsEnergy::loadFields(const Fields& fields) {
    MapProps::loadFields(fields);
    fields.read("energyValue", energyValue);
}

void MapPropsEnergy::offerTo(Actor& actor) {
    actor.setEnergy(actor.energy() + static_cast<float>(energyValue));
    // Any actor gets the energy; the sound and the flight to the window are for the player alone.
    if (actor.isHost) {
        ResHelper::PlaySound(Sound::PickUp);
        UIManager::Singleton().SendMessage(BattleMessage::Window, BattleMessage::EnergyFlight, object().position());
    }
    vanish(1.7f, 3);
}

void MapPropsDiamond::loadFields(const Fields& fields) {
    MapProps::loadFields(fields);
    fields.read("value", value);
}

void MapPropsDiamond::offerTo(Actor& actor) {
    // Returns before vanish, so a rival driving through leaves the diamond in place.
    if (!actor.isHost) return;
    ResHelper::PlaySound(Sound::PickUp);
    LevelRuntime::Singleton()->statistics.curLevelGetDiamond += value;
    vanish(1.3f, 2);
}

}  // namespace ironlane
