/*
 * Keeps a parked vehicle in the scene until an actor runs into it, then breaks it up once: the
 * children fly off with the car's speed plus a random push, and the emptied object explodes and
 * goes.
 */
#include "battle/props/map_props_vehicle.h"

#include "battle/camera/follow_camera.h"
#include "battle/cars/actor.h"
#include "battle/cars/debris.h"
#include "battle/level/level_runtime.h"
#include "framework/res_helper.h"
#include "platform/math/random.h"
#include "platform/physics/collision.h"
#include "platform/scene/tween.h"

namespace ironlane {

void MapPropsVehicle::onCreate() {
    // Outside a running level the body keeps the kinematic state it came with.
    if (auto* body = object().component<RigidBody>(); body && LevelRuntime::Singleton()) body->setKinematic(false);
}

void MapPropsVehicle::onCollisionEnter(const Collision& collision) {
    const Actor* actor = collision.object.component<Actor>();
    if (!isRunning || !actor) return;
    isRunning = false;  // Two cars can hit it in the same step.
    if (actor->isHost) {
        FollowCamera::Singleton()->Shake();
        ResHelper::Haptic(HapticKind::Medium);
    }
    const Vector3 velocity = actor->rigbody ? actor->rigbody->velocity() : Vector3();
    // Taking the last child avoids skipping any as the list shrinks; each pass must leave one
    // child fewer, or the loop would not end.
    while (object().childCount() > 0) {
        SceneObject& part = object().child(object().childCount() - 1);
        Debris::scatter(part, velocity + Vector3{Random::range(-2.0f, 2.0f), Random::range(0.0f, 4.0f),
                                                 Random::range(5.0f, 20.0f)});
        Tweens::destroyAfter(part, Debris::lifetime);
    }
    Debris::explodeAt(object().position());
    object().destroy();
}

}  // namespace ironlane
