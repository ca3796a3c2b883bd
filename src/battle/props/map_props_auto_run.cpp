/*
 * Moves a vehicle along its z axis while the run is being played, up to a fixed share of the
 * host's mileage.
 */
#include "battle/props/map_props_auto_run.h"

#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "framework/transform_extension.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

constexpr float acceleration = 40;
constexpr float lastMileage = 0.88f;  ///< It halts here, to keep clear of the finish.

}  // namespace

void MapPropsAutoRun::loadFields(const Fields& fields) {
    fields.read("speed", speed);
    fields.read("autoAccDistance", autoAccDistance);
    fields.read("autoAccSpeedScale", autoAccSpeedScale);
}

void MapPropsAutoRun::onUpdate() {
    const LevelRuntime* level = LevelRuntime::Singleton();
    if (!level || !level->isPlaying || !level->host || level->statistics.hostMileage >= lastMileage) return;
    const float gap = level->host->object().position().z - object().position().z;
    // At the default scale, a gap of 50 m adds 20 m/s. It is worked out afresh each frame and
    // never stored in realSpeed, so it stops once the gap closes.
    const float extra = gap > autoAccDistance && speed > 0.01f ? gap * autoAccSpeedScale : 0;
    // Ramps up from rest: the default 30 m/s takes 0.75 seconds.
    realSpeed = std::min(realSpeed + acceleration * Time::delta(), speed);
    TransformExtension::translateZ(object(), Time::delta() * (extra + realSpeed));
}

}  // namespace ironlane
