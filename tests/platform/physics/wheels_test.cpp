/*
 * Drives a car on wheel colliders along a seamed road, once for each wheel layout, and checks that
 * it lands, accelerates, cruises and stops as the arithmetic says. The fixture builds road, body
 * and wheels before each test; the tests then set torques, step the engine and read the body back.
 * The car's origin is at road level, so a position of y = 0 means that it stands at its proper
 * height.
 */
#include "physics_test.h"

namespace ironlane {
namespace {

struct Layout {
    const char* name;
    std::vector<Vector3> hubs;  ///< The last two drive.
    FrozenAxes frozen;
};

// The text also becomes part of the test's name, so a layout's name must be unique and hold only
// letters, digits and underscores.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

class Wheels : public PhysicsTest, public testing::WithParamInterface<Layout> {
protected:
    Wheels() {
        layRoad(30);
        // Members are initialised before this constructor's body runs, so the car already exists
        // here. The box's underside is at 1 - 0.65 = 0.35, which is the clearance above the road.
        box({0, 1, 0}, {1.9f, 1.3f, 3.8f}, &body.object());
        body.setMass(1000);
        body.setCentreOfMass({});
        body.freezeRotation(GetParam().frozen);
        for (Vector3 hub : GetParam().hubs) {
            wheels.push_back(&SceneObject::create("wheel", &body.object()).addComponent<WheelCollider>());
            wheels.back()->object().setLocalPosition(hub);
            // The driven pair of four wheels carries about half of the weight of 9810, yet has to
            // push with 10000, which needs far more than ordinary grip.
            wheels.back()->forwardFriction.stiffness = 6;
        }
    }

    void setTorque(float motor, float brake) {
        for (WheelCollider* wheel : {wheels.rbegin()[0], wheels.rbegin()[1]}) {
            wheel->motorTorque = motor;
            wheel->brakeTorque = brake;
        }
    }

    // A failed ASSERT leaves only this function, so a caller that must stop as well has to wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    void expectLevel() {
        ASSERT_NEAR(body.position().y, 0, 0.01f);
        ASSERT_THAT(body.object().up(), IsNear(Axis::up, 0.01f));
        for (const WheelCollider* wheel : wheels) ASSERT_TRUE(wheel->isGrounded());
    }

    RigidBody& body = SceneObject::create("car").addComponent<RigidBody>();
    std::vector<WheelCollider*> wheels;
};

TEST_P(Wheels, RestLevelAfterAHardLanding) {
    body.object().setPosition({0, 3, 0});
    body.setVelocity({0, -30, 0});
    for (int step = 0; step < 100; ++step) {
        runFrames();
        // The car comes down by 0.6 or more a step, yet must stay 0.1 short of the -0.35 at which
        // its underside would touch the road.
        ASSERT_GT(body.position().y, -0.25f);
    }
    expectLevel();
    EXPECT_THAT(body.velocity(), IsNear({}, 0.02f));
    EXPECT_NEAR(wheels[0]->hubPosition().y, 0.4f, 0.01f);
}

TEST_P(Wheels, AccelerateHoldASpeedOverSeamsAndBrake) {
    setTorque(2000, 0);
    runSeconds(2);
    // Time, driven wheels and torque over wheel radius and mass: 2 * 2 * 2000 / 0.4 / 1000 = 20.
    EXPECT_NEAR(body.velocity().z, 2 * 2 * 2000 / 0.4f / 1000, 1.5f);

    for (int step = 0; step < 300 && body.velocity().z < 60; ++step) runFrames();
    for (int step = 0; step < 300; ++step) {
        // Switching the torque on and off holds the speed closely, as one driven step adds only 10
        // * 0.02 = 0.2. At 60 a second a seam passes every 0.67 s.
        setTorque(body.velocity().z < 60 ? 2000 : 0, 0);
        runFrames();
        ASSERT_NEAR(body.velocity().z, 60, 2.5f);
        ASSERT_NEAR(body.velocity().y, 0, 0.02f);
        ASSERT_NO_FATAL_FAILURE(expectLevel());
    }

    setTorque(0, 4000);
    // This leaves time to stand after stopping, so a car that creeps or rocks on its brakes would
    // fail too.
    runSeconds(9);
    EXPECT_THAT(body.velocity(), IsNear({}, 0.02f));
    EXPECT_NEAR(body.position().x, 0, 0.1f);
}

// Two wheels on one axle cannot hold the pitch, so that layout freezes every rotation, while the
// others freeze only y and keep a straight course.
const Layout layouts[] = {
    {"Four", {{-0.85f, 0.4f, 1.3f}, {0.85f, 0.4f, 1.3f}, {-0.85f, 0.4f, -1.2f}, {0.85f, 0.4f, -1.2f}}, {.y = true}},
    {"Six",
     {{-0.85f, 0.4f, 1.3f},
      {0.85f, 0.4f, 1.3f},
      {-0.85f, 0.4f, -0.5f},
      {0.85f, 0.4f, -0.5f},
      {-0.85f, 0.4f, -1.4f},
      {0.85f, 0.4f, -1.4f}},
     {.y = true}},
    {"TwoUpright", {{-0.5f, 0.4f, 0}, {0.5f, 0.4f, 0}}, {true, true, true}},
};

INSTANTIATE_TEST_SUITE_P(Layouts, Wheels, testing::ValuesIn(layouts), testing::PrintToStringParamName());

}  // namespace
}  // namespace ironlane
