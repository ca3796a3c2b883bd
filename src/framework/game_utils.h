#pragma once

#include "framework/names/layers.h"
#include "platform/scene/scene_object.h"

namespace ironlane::GameUtils {

inline constexpr int LayerCarBody = Layer::CarBody;
inline constexpr int LayerWheel = Layer::Wheel;
inline constexpr int LayerAcceleration = Layer::Acceleration;
inline constexpr int LayerObstacle = Layer::Obstacle;

/// The size of the box around a track block's active terrain meshes, whose names contain "dixing_" (terrain).
/// Minus infinity when it has none.
Vector3 CalcMapBlockSize(SceneObject& go);
float CalcMapBlockLength(SceneObject& go);

}  // namespace ironlane::GameUtils
