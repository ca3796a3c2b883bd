/*
 * Wakes an obstacle's pieces when the player comes near.
 */
#include "battle/props/map_props_obstacle.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace ironlane {

void MapPropsObstacle::Enter() {
    constexpr float pieceMass = 4;
    MapProps::Enter();
    for (RigidBody* body : object().componentsInChildren<RigidBody>()) {
        // A kinematic body ignores forces, so a car could not push the piece until this is
        // cleared.
        body->setKinematic(false);
        body->setMass(pieceMass);
        body->interpolate = true;
    }
    // Triggers only report overlaps; the pieces must be solid to be hit.
    for (Collider* collider : object().componentsInChildren<Collider>()) collider->setTrigger(false);
}

void ObstacleCollisionHolder::onCreate() {
    rigbody = object().component<RigidBody>();
}

}  // namespace ironlane
