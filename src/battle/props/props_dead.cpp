/*
 * Marks the hazard as an obstacle and kills actors by two routes: a solid collision, or a trigger
 * entry when UseTrigger is set.
 */
#include "battle/props/props_dead.h"

#include "battle/cars/actor.h"
#include "battle/weapons/damage.h"
#include "framework/game_utils.h"
#include "framework/names/layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/scene/fields.h"

namespace ironlane {

void PropsDead::loadFields(const Fields& fields) {
    MapProps::loadFields(fields);
    fields.read("UseTrigger", UseTrigger);
}

void PropsDead::onCreate() {
    object().setLayer(Layer::Obstacle);
}

// The Actor must sit on the very object that the collision reports. Unlike the trigger route, this
// one searches no parents and doesn't ask whether the actor is still alive.
void PropsDead::onCollisionEnter(const Collision& collision) {
    if (auto* actor = collision.object.component<Actor>()) actor->Death(DeathReason::Hazard);
}

void PropsDead::onTriggerEnter(Collider& other) {
    // A blade that sticks out from its car is not the car.
    if (Actor* actor = Damage::livingOwner(other); actor && UseTrigger && !other.isTrigger())
        actor->Death(DeathReason::Hazard);
}

}  // namespace ironlane
