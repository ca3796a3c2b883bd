#include "platform/physics/ball_joint.h"

#include "platform/physics/world/world.h"
#include "platform/scene/fields.h"
#include "platform/scene/globals.h"

namespace ironlane {

void BallJoint::loadFields(const Fields& fields) {
    fields.read("connected", connected);
    fields.read("axis", axis);
    fields.read("swing", swing);
    fields.read("twist", twist);
}

void BallJoint::onCreate() {
    if (const SceneObject* parent = object().parent(); parent && !connected)
        connected = parent->componentInParents<RigidBody>();
    if (connected) rest = conjugate(connected->object().rotation()) * object().rotation();
}

void BallJoint::remount() {
    if (auto* body = object().component<RigidBody>()) global<physics::World>().rebuild(*body);
}

}  // namespace ironlane
