#pragma once

#include "battle/cars/car_base.h"
#include "battle/cars/wheel_set.h"

namespace ironlane {

/// The two unseen wheels under a robot's feet.
class RobotWheels final : public WheelSet {
public:
    static constexpr float gripStiffness = 8;

    explicit RobotWheels(CarBase& car)
        : WheelSet(car, {"robot_wheel_collider_l", "robot_wheel_collider_r"}, gripStiffness) {
        // Both feet grip like the left one.
        if (!wheelColliderArray.empty()) takeGripFrom(*wheelColliderArray.front(), gripStiffness);
    }

    void SyncWheelModel(float, bool) override {}
    void PlayTireTrace(bool) override {}
    bool IsFrontGrounded(bool) const override { return isAnyGrounded(); }
    bool IsFly() const override { return !isAnyGrounded(); }
    void Brake() override { setTorque(0, car.maxBrakeTorque * 0.5f); }
    void AdjustRPM() override { applyEngine(1, 2, 0.2f); }
    void Death() override {}
};

}  // namespace ironlane
