#pragma once

#include "platform/physics/collider.h"

namespace ironlane {

/// A touch between two solid colliders, as one side sees it.
struct Collision {
    Collider& collider;        ///< The other side's.
    SceneObject& object;       ///< That of the other side's body; without a body, that of its collider.
    Vector3 relativeVelocity;  ///< The other side's less this side's, before the impact.
    Vector3 point;             ///< The first point of contact.
    Vector3 normal;            ///< There, pointing away from the other side.
};

}  // namespace ironlane
