#pragma once

#include "platform/scene/scene_object.h"

/// Each turns nodes from their present pose toward a point in the world, wholly at weight 1.
namespace ironlane::InverseKinematics {

/// Turns the node's +z, by no more than a neck allows.
void lookAt(SceneObject& node, Vector3 point, float weight);
/// Bends the two joints above the hand so that it touches the point, or points at one out of reach.
void reach(SceneObject& hand, Vector3 point, float weight);

}  // namespace ironlane::InverseKinematics
