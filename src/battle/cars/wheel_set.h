#pragma once

#include <span>

#include "battle/cars/wheels.h"
#include "platform/physics/wheel_collider.h"

namespace ironlane {

class CarBase;

/// What the wheels of both forms have in common. Driven wheels have no sideways grip: the driving model alone moves the
/// car across the road.
class WheelSet : public IWheels {
public:
    bool IsInAcceleratorProps(MapPropsAccelerator*& accObj, Vector3& normal) const override;
    void ZeroTorque() override;
    void SetActive(bool active) override;
    bool AllGround() const override;

protected:
    /// The wheels that the model has among those names, in that order. The first two drive, with the grip of the last.
    WheelSet(CarBase& car, const std::vector<std::string>& names, float gripStiffness);

    bool isAnyGrounded() const;
    void setTorque(float motor, float brake);
    /// Restores the driven wheels' grip. Then a car that drives gets `motorShare` of its torque on each, up to its
    /// speed cap, and one that doesn't gets `standingBrake` of its brake torque.
    void applyEngine(float motorShare, float damping, float standingBrake);
    /// The driven wheels' grip becomes that wheel's.
    void takeGripFrom(const WheelCollider& wheel, float stiffness);

    CarBase& car;
    std::vector<Ref<WheelCollider>> wheelColliderArray;  ///< Those of the names that the model has, without gaps.
    std::vector<Ref<WheelCollider>> driveColliderArray;  ///< The first two of those.

private:
    FrictionCurve srcFrowardFrictionCurve;
    FrictionCurve srcSidewaysFrictionCurve;  ///< Stays zero.
};

}  // namespace ironlane
