/*
 * Swaps the car on a stage and lets the new one drop while the turning clip stands still. A
 * delayed call then starts the clip and pins the car.
 */
#include "modes/showroom/turntable.h"

#include "battle/cars/car_show.h"
#include "framework/object_timers.h"
#include "platform/anim/clip_player.h"
#include "platform/physics/rigid_body.h"

namespace ironlane::Turntable {
namespace {

constexpr float settleTime = 2;  ///< Seconds.

void removeCar(const SceneObject& carRoot) {
    for (SceneObject* child : carRoot.children()) {
        // At once, or the next car would land on it.
        if (child->component<CarBase>()) return child->destroyNow();
    }
}

}  // namespace

void present(SceneObject& stage, SceneObject& sceneCarRoot, const CarItem& car) {
    // A call left from the previous car would start the turning before this one has landed.
    ObjectTimers::cancel(&stage);
    removeCar(sceneCarRoot);

    const Ref<ClipPlayer> turning = stage.component<ClipPlayer>();
    turning->speed = 0;

    const Ref<CarShow> shown = CarShow::create(car, sceneCarRoot);
    ObjectTimers::delayedCall(&stage, settleTime, [turning, shown] {
        turning->speed = 1;
        // The car may have been removed in the meantime; the stage turns all the same.
        if (!shown) return;
        // Only vertical movement stays free, so the car can neither slide nor tip.
        shown->rigbody->freezePosition({.x = true, .z = true});
        shown->rigbody->freezeRotation({.x = true, .y = true, .z = true});
    });
}

}  // namespace ironlane::Turntable
