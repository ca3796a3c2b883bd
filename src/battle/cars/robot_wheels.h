#pragma once

#include "battle/cars/car_base.h"
#include "battle/cars/wheel_set.h"

namespace ironlane {

/// The two unseen wheels under a robot's feet.
class RobotWheels final : public WheelSet {
public:
    static constexpr float gripStiffness = 8;
    static constexpr float brakeShare = 0.5f;     ///< Of the brake torque, when it stops.
    static constexpr float drivenDamping = 2;     ///< Of the feet while it drives.
    static constexpr float standingBrake = 0.2f;  ///< Share of the brake torque on each foot while it waits.

    explicit RobotWheels(CarBase& car)
        : WheelSet(car, {"robot_wheel_collider_l", "robot_wheel_collider_r"}, gripStiffness) {
        // Both feet grip like the left one.
        if (!wheelColliderArray.empty()) takeGripFrom(*wheelColliderArray.front(), gripStiffness);
    }

    void SyncWheelModel(float, bool) override {}
    void PlayTireTrace(bool) override {}
    bool IsFrontGrounded(bool) const override { return isAnyGrounded(); }
    bool IsFly() const override { return !isAnyGrounded(); }
    void Brake() override { setTorque(0, car.maxBrakeTorque * brakeShare); }
    /// Both feet get the whole torque.
    void AdjustRPM() override { applyEngine(1, drivenDamping, standingBrake); }
    void Death() override {}
};

}  // namespace ironlane
