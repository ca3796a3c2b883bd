/*
 * Builds bare cars from named wheel colliders and checks what the wheel classes write to them in
 * AdjustRPM. The wheels are found by name below the car's object, so the colliders must exist
 * before a wheel set is constructed.
 */
#include <map>
#include <set>

#include "battle/cars/car_player.h"
#include "battle/cars/car_wheels.h"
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
    // The feet start with different grip, 2 and 5, so equal values afterwards prove that the right
    // foot took over the left one's.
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

TEST_F(WheelSets, ACarDrivesOnItsRearmostPair) {
    constexpr const char* colliders[] = {"front_left_collider", "front_right_collider", "rear_left_collider",
                                         "rear_right_collider", "rear_left_collider_1", "rear_right_collider_1"};
    // Each case lists the wheels present and the ones that must be driven, as indexes into
    // colliders. With only a front pair, that pair is also the rearmost.
    const std::pair<std::vector<int>, std::set<int>> cases[] = {
        {{0, 1, 2, 3}, {2, 3}},
        {{0, 1, 2, 3, 4, 5}, {4, 5}},
        {{0, 1}, {0, 1}},
    };
    for (const auto& [slots, driven] : cases) {
        SceneObject& model = SceneObject::create("car");
        auto& car = model.addComponent<CarPlayer>();
        car.rigbody = model.addComponent<RigidBody>();
        car.carTruck = SceneObject::create("trunk", &model);
        car.setMaxMotorTorque(100);
        std::map<int, WheelCollider*> wheels;
        for (int slot : slots)
            wheels[slot] = &SceneObject::create(colliders[slot], &model).addComponent<WheelCollider>();

        CarWheels set(car);
        car.drive = true;
        set.AdjustRPM();
        // The torque of 100 is shared by two driven wheels, 50 each, and the others must stay at
        // 0.
        for (const auto& [slot, wheel] : wheels)
            EXPECT_EQ(wheel->motorTorque, driven.contains(slot) ? 50 : 0) << "slot " << slot << " of " << slots.size();
        model.destroyNow();
    }
}

}  // namespace
}  // namespace ironlane
