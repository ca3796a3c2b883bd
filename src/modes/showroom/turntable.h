#pragma once

#include "data/config/configs_manager.h"
#include "platform/scene/scene_object.h"

namespace ironlane::Turntable {

/// Drops that car onto `sceneCarRoot`, the stage's "CarRoot", in place of the one that stands there. The stage's
/// turning clip pauses until the car has settled.
void present(SceneObject& stage, SceneObject& sceneCarRoot, const CarItem& car);

}  // namespace ironlane::Turntable
