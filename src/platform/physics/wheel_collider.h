#pragma once

#include "platform/physics/casts.h"
#include "platform/physics/motion.h"

namespace ironlane {

namespace physics {
class Suspension;
}

/// Grip against slip, as a multiple of the tyre's load. Slip is the sliding speed over the rolling speed.
struct FrictionCurve {
    float extremumSlip = 0;    ///< Up to this slip the tyre holds with
    float extremumValue = 0;   ///< this much grip,
    float asymptoteSlip = 0;   ///< and from this slip on
    float asymptoteValue = 0;  ///< with this much.
    float stiffness = 0;       ///< Multiplies both.

    float grip(float slip) const;
};

/// A wheel on a spring that carries the rigid body above it and rolls along that body's z. Its object marks where the
/// hub is when the body stands at rest.
class WheelCollider final : public Component {
public:
    float radius = 0.4f;           ///< Metres.
    float mass = 20;               ///< Kilograms; only its spin feels them.
    float travel = 0.2f;           ///< Metres that the hub can move up, and down.
    float springFrequency = 2.2f;  ///< Bounces a second of the undamped spring under its load.
    float springDamping = 0.8f;    ///< 1 settles without a bounce.

    float motorTorque = 0;  ///< Newton metres.
    float brakeTorque = 0;  ///< Newton metres.
    float damping = 0.25f;  ///< Newton metres lost for each radian a second of spin.
    FrictionCurve forwardFriction{0.4f, 1, 0.8f, 0.5f, 1};
    FrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};

    bool isGrounded() const { return groundHit() != nullptr; }
    /// What it stood on in the latest step, or null.
    const CastHit* groundHit() const { return ground && ground->collider ? &*ground : nullptr; }
    /// Where the spring holds the hub now.
    Vector3 hubPosition() const;
    /// Degrees rolled about its axle, 0..360.
    float rollAngle() const;

    void loadFields(const Fields& fields) override;

private:
    friend class physics::Suspension;

    void onEnable() override { remount(); }
    void onDisable() override { remount(); }
    void remount();

    std::optional<CastHit> ground;
    float compression = 0;          ///< Metres that the hub is above its place of rest.
    std::optional<float> rimSpeed;  ///< Metres a second; a wheel that has just appeared takes the body's speed.
    float rolled = 0;               ///< Radians, as of the latest step.
};

}  // namespace ironlane
