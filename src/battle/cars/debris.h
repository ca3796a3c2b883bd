#pragma once

#include "platform/physics/rigid_body.h"

/// The pieces of wrecked cars and vehicles.
namespace ironlane::Debris {

inline constexpr float lifetime = 6;  ///< Seconds.

/// The level's parent of all debris; null without a level.
SceneObject* root();
/// The fireball in which a car or a vehicle goes up.
void explodeAt(Vector3 position);
/// Puts the body on the layer that no car collides with, and lets the air slow it.
void setAdrift(RigidBody& body);
/// Moves the piece under the root as a body of its own, adrift.
RigidBody& loosen(SceneObject& piece);
/// Loosens it and sends it tumbling.
void scatter(SceneObject& piece, Vector3 velocity);
/// A random spin, mostly about y and z.
Vector3 cartwheel();
/// Keeps the piece and all below it from filling the camera.
void fadeNearCamera(SceneObject& piece);

}  // namespace ironlane::Debris
