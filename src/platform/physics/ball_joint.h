#pragma once

#include "platform/physics/rigid_body.h"

namespace ironlane {

/// Holds its object's rigid body to another at the object's origin, as a shoulder holds an arm. It acts while neither
/// body is kinematic, and its limits count from the pose in which it was created. The two bodies don't collide.
class BallJoint final : public Component {
public:
    Ref<RigidBody> connected;   ///< Unless it is set, the nearest body above.
    Vector3 axis = Axis::down;  ///< Along the limb, in the object's own space.
    float swing = 50;           ///< Degrees that the limb may lean.
    float twist = 20;           ///< Degrees that it may turn about itself.

    /// The object's rotation in the connected body's space, at creation.
    const Quat& restRotation() const { return rest; }

    void loadFields(const Fields& fields) override;

private:
    void onCreate() override;
    void onEnable() override { remount(); }
    void onDisable() override { remount(); }
    void remount();

    Quat rest;
};

}  // namespace ironlane
