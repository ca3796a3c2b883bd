#include "battle/cars/car_player.h"
#include "battle/cars/robot_wheels.h"
#include "support/engine_test.h"

namespace ironlane {
namespace {

using WheelSets = EngineTest;

TEST_F(WheelSets, BothRobotFeetGripLikeTheLeftOne) {
    SceneObject& model = SceneObject::create("car");
    model.addComponent<RigidBody>();
    auto& car = model.addComponent<CarPlayer>();
    std::vector<WheelCollider*> feet;
    for (const auto& [name, grip] : {std::pair{"robot_wheel_collider_l", 2.0f}, {"robot_wheel_collider_r", 5.0f}}) {
        auto& foot = SceneObject::create(name, &model).addComponent<WheelCollider>();
        foot.forwardFriction.extremumValue = grip;
        feet.push_back(&foot);
    }

    RobotWheels wheels(car);
    wheels.AdjustRPM();
    for (const WheelCollider* foot : feet) {
        EXPECT_EQ(foot->forwardFriction.extremumValue, 2);
        EXPECT_EQ(foot->forwardFriction.stiffness, RobotWheels::gripStiffness);
    }
}

}  // namespace
}  // namespace ironlane
