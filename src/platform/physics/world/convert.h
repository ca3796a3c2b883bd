/*
 * Copies vectors and poses between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/physics/motion.h"

namespace ironlane::physics {

inline btVector3 toBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform toBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    // Bullet takes w last, while the engine's quaternion takes it first.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), toBullet(pose.position));
}

inline Vector3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose fromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    // Bullet keeps a matrix; normalising stops rounding from building up over the steps.
    return {fromBullet(transform.getOrigin()), normalize(Quat(turn.w(), turn.x(), turn.y(), turn.z()))};
}

}  // namespace ironlane::physics
