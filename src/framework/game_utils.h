#pragma once

#include "platform/scene/scene_object.h"

namespace ironlane::GameUtils {

/// The size of the box around a track block's active terrain meshes, whose names contain "dixing_" (terrain).
/// Minus infinity when it has none.
Vector3 CalcMapBlockSize(SceneObject& go);
float CalcMapBlockLength(SceneObject& go);

}  // namespace ironlane::GameUtils
