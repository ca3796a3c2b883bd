/*
 * Checks the car and robot models themselves, once for each named pair. The car carries a fade
 * model that plays the change of form; its first pose must match the car's wheels and its last
 * pose the robot's joints, or the swap would be seen as a jump. A second test turns the robot into
 * a ragdoll and lets it fall. Each test gets newly created models from the fixture.
 */
#include "framework/names/layers.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/layers.h"
#include "platform/scene/templates.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ironlane {
namespace {

class RobotModelTest : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    RobotModelTest() {
        // Kinematic, so physics does not move the car while its wheels are compared with those of
        // the fade.
        car.component<RigidBody>()->setKinematic(true);
        fade.setActive(true);
    }

    void expectRobotInTheFadesLastPose() const {
        for (const char* joint : {"hips", "head", "hand_l", "hand_r", "foot_l", "foot_r"})
            EXPECT_THAT(robot.findDeep(joint)->position(), IsNear(fade.findDeep(joint)->position(), 0.05f)) << joint;
    }

    // Members are set up in this order, and fade is looked up in car and animator in robot, so
    // each must stay below its owner.
    SceneObject& car = *Templates::instantiate("Entities/Cars/" + GetParam());
    SceneObject& fade = *car.find("bianshen_fade");
    SceneObject& robot = *Templates::instantiate("Entities/Robots/" + GetParam());
    Animator& animator = *robot.component<Animator>();
};

TEST_P(RobotModelTest, TheChangeOfFormStartsAsTheCarAndHandsOverWithoutAJumpBothWays) {
    for (const bool driving : {true, false}) {
        const std::string unfolding = driving ? "bianshen" : "bianshen_idle";
        fade.component<Animator>()->play(unfolding);
        EXPECT_THAT(fade.findDeep("front_l")->position(), IsNear(car.findDeep("front_left_model")->position()));
        // On a six-wheeled car the fade's rear wheel has to match the rearmost one; other cars
        // lack this node and use the ordinary rear wheel.
        const SceneObject* sixthWheel = car.findDeep("rear_right_model_1");
        EXPECT_THAT(fade.findDeep("rear_r")->position(),
                    IsNear((sixthWheel ? sixthWheel : car.findDeep("rear_right_model"))->position()));

        fade.component<Animator>()->play(unfolding, 1);
        animator.setBool("BianShenOut", false);
        animator.setBool("Run", driving);
        animator.setFloat("SpeedValue", 1);
        animator.play(driving ? "bianshen_in" : "bianshen_in_idle");
        expectRobotInTheFadesLastPose();

        runSeconds(3);
        // The way out must end in the same pose, as the fade takes over from there.
        animator.setBool("BianShenOut", true);
        runSeconds(animator.currentStateLength());
        expectRobotInTheFadesLastPose();
    }
}

TEST_P(RobotModelTest, TheRagdollFallsToTheGroundInOnePiece) {
    car.destroyNow();
    auto& ground = SceneObject::create("ground");
    ground.setPosition({0, -100, 0});
    // Scaled to 200 and centred at -100, the box has its top at y = 0.
    ground.setLocalScale(Vector3(200));
    ground.addComponent<BoxCollider>();

    animator.play("run", 0.3f);
    // A running animator would keep posing the limbs against the physics, and the robot's own
    // collider would get in their way.
    animator.setEnabled(false);
    robot.component<Collider>()->setEnabled(false);
    for (RigidBody* limb : robot.componentsInChildren<RigidBody>()) {
        limb->object().setLayer(Layer::Dead);
        limb->setKinematic(false);
        limb->setVelocity({0, 10, 15});
        limb->setAngularVelocity({50, -900, 700});
    }
    runSeconds(7);
    const SceneObject& hips = *robot.findDeep("hips");
    EXPECT_LT(hips.position().y, 1.4f);
    EXPECT_LT(length(hips.component<RigidBody>()->velocity()), 1);
    for (const SceneObject* limb : robot.findDeep("hips")->subtree()) {
        if (limb == &hips || !limb->component<RigidBody>()) continue;
        EXPECT_GT(limb->position().y, -0.1f) << limb->name();
        // A limb further than this from its parent would mean that its joint had come apart.
        EXPECT_LT(length(limb->localPosition()), 1.4f) << limb->name();
    }
}

INSTANTIATE_TEST_SUITE_P(, RobotModelTest,
                         testing::Values("Pip", "Brawler", "Hauler", "Needle", "Warden", "Stomper", "Glint", "Sunfang"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace ironlane
