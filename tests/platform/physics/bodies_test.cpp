/*
 * Drops, throws and casts simple shapes and compares the outcome with figures worked out by hand.
 * The scenes are built from the box, crate and layRoad helpers, then runSeconds or runFrames steps
 * the physics, and Witness components record the callbacks that arrive meanwhile. A step lasts
 * 0.02 s, which many of the expected numbers depend on. Tests that change framesPerSecond separate
 * the frame rate from that step, and those that call restartEngine must build everything again,
 * since their earlier references belong to the old scene.
 */
#include "physics_test.h"
#include "platform/physics/ball_joint.h"
#include "platform/scene/tween.h"

namespace ironlane {
namespace {

// Records the callbacks of the object it sits on. Trigger and collision stays share one counter,
// so a test should cause only the kind it means to count.
struct Witness final : Component {
    void onTriggerEnter(Collider& other) override { entered.push_back(&other); }
    void onTriggerStay(Collider&) override { ++stays; }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onCollisionEnter(const Collision& collision) override {
        collisions.push_back(collision);
        // Destroying the object takes this component with it, so this has to remain the last thing
        // the callback does.
        if (fragile) object().destroyNow();
    }

    std::vector<const Collider*> entered;
    std::vector<Collision> collisions;
    int stays = 0;
    bool fragile = false;
};

using Bodies = PhysicsTest;
using Triggers = PhysicsTest;
using Casts = PhysicsTest;

TEST_F(Bodies, FallSleepAndWakeWhenTheirObjectIsMoved) {
    layRoad();
    // The crate's centre has 4.905 to fall before it rests at half its height, which takes 1 s.
    // After 0.5 s it is still in free fall at 9.81 * 0.5 = 4.905.
    RigidBody& body = crate({0, 5.405f, 0});
    runSeconds(0.5f);
    EXPECT_NEAR(body.velocity().y, -4.905f, 0.2f);
    runSeconds(2);
    EXPECT_THAT(body.object().position(), IsNear({0, 0.5f, 0}, 0.05f));
    EXPECT_TRUE(body.isSleeping());

    // The move is made through the object, not the body, and must still wake the sleeper so that
    // it falls again.
    body.object().setPosition({3, 2, 0});
    runSeconds(2);
    EXPECT_THAT(body.object().position(), IsNear({3, 0.5f, 0}, 0.05f));
}

TEST_F(Bodies, GlideEvenlyBetweenSteps) {
    // Frames now come faster than steps, so most frames fall between two steps. At 36 a second
    // each frame should advance 36 / 144 = 0.25, where uninterpolated motion would stand still and
    // then jump by 0.72.
    framesPerSecond = 144;
    RigidBody& body = crate({});
    body.useGravity = false;
    body.interpolate = true;
    body.setVelocity({0, 0, 36});
    runFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body.object().position().z;
        // Turning the object by hand every frame must not disturb the interpolation of its
        // position.
        body.object().setEulerAngles({0, frame, 0});
        runFrames();
        EXPECT_NEAR(body.object().position().z - before, 0.25f, 1e-3f);
    }
}

TEST_F(Bodies, SpinIsCappedAndKeptOffFrozenAxes) {
    RigidBody& body = crate({});
    body.freezeRotation({.y = true});
    body.setAngularVelocity({111100, 5000, 0});
    runFrames(2);
    // The spin about x is cut to the limit of 7, and the frozen y axis keeps none of its 5000.
    EXPECT_THAT(body.angularVelocity(), IsNear({7, 0, 0}, 0.05f));
}

TEST_F(Bodies, PushesScaleWithMassAndBlastsWithDistance) {
    RigidBody& body = crate({5, 0, 0});
    body.setMass(4);
    // A force acts for one step: 400 * 0.02 / 4 = 2. Applied 0.5 above the centre it gives a
    // torque of 200, and a unit cube of mass 4 has an inertia of 4 * 2 / 12 = 0.667, so the spin
    // is 200 * 0.02 / 0.667 = 6.
    body.applyForceAt({0, 0, 400}, {5, 0.5f, 0});
    EXPECT_THAT(body.velocity(), IsNear({0, 0, 2}));
    EXPECT_NEAR(body.angularVelocity().x, 6, 0.1f);
    // The centre is 5 away in a blast of radius 10, so half of 30 is added. Mass plays no part
    // here, or the gain would be 3.75.
    body.applyBlast(30, {}, 10);
    EXPECT_THAT(body.velocity(), IsNear({15, 0, 2}));
}

TEST_F(Bodies, AContactNamesTheChildColliderAndTheBodysObject) {
    auto& compound = SceneObject::create("compound").addComponent<RigidBody>();
    box({-2, 0, 0}, Vector3(1), &compound.object());
    const BoxCollider& right = box({2, 0, 0}, Vector3(1), &compound.object());
    RigidBody& thrown = crate({2, 0, -3});
    compound.useGravity = thrown.useGravity = false;
    thrown.setVelocity({0, 0, 10});
    const auto &own = thrown.object().addComponent<Witness>(), &other = compound.object().addComponent<Witness>();
    // The gap between the faces is 2, which takes 0.2 s at 10 a second, so the run ends soon after
    // the first contact.
    runSeconds(0.26f);

    ASSERT_EQ(own.collisions.size(), 1u);
    EXPECT_EQ(&own.collisions[0].collider, &right);
    EXPECT_EQ(&own.collisions[0].object, &compound.object());
    // The relative velocity is the other side's minus one's own, hence the opposite signs in the
    // two records. The normal points towards the receiver.
    EXPECT_THAT(own.collisions[0].relativeVelocity, IsNear({0, 0, -10}));
    EXPECT_THAT(own.collisions[0].normal, IsNear(Axis::back));
    ASSERT_EQ(other.collisions.size(), 1u);
    EXPECT_THAT(other.collisions[0].relativeVelocity, IsNear({0, 0, 10}));
}

TEST_F(Bodies, LayersIgnoredPairsAndInactiveObjectsLetThingsThrough) {
    BoxCollider& shelf = box({0, -1, 0}, {40, 1, 40});
    RigidBody &plain = crate({-6, 0, 0}), &ignoring = crate({0, 0, 0}), &onOtherLayer = crate({6, 0, 0});
    ignoring.object().component<Collider>()->ignore(shelf);
    onOtherLayer.object().setLayer(Layers::number("Energon"));
    // The shelf's top is at -0.5, which holds a crate at y = 0. One that falls freely drops about
    // 4.9 in this second.
    runSeconds(1);
    EXPECT_NEAR(plain.position().y, 0, 0.05f);
    EXPECT_LT(ignoring.position().y, -4);
    EXPECT_LT(onOtherLayer.position().y, -4);

    // A crate already at rest has to notice that its support is gone.
    shelf.object().setActive(false);
    plain.setVelocity({});
    runSeconds(1);
    EXPECT_LT(plain.position().y, -4);
}

TEST_F(Bodies, MayBeDestroyedInTheirOwnCallback) {
    layRoad();
    const Ref<RigidBody> fragile = crate({0, 1, 0});
    fragile->object().addComponent<Witness>().fragile = true;
    // This crate starts 0.05 above the fragile one. When that one vanishes on touching the road,
    // the upper crate must fall on to the road instead of resting on a body that no longer exists.
    RigidBody& above = crate({0, 2.05f, 0});
    runSeconds(2);
    EXPECT_FALSE(fragile);
    EXPECT_NEAR(above.position().y, 0.5f, 0.05f);
}

TEST_F(Bodies, ASmallFastBallBouncesOffAThinWall) {
    box({0, 0, 10}, {10, 10, 0.1f});
    auto& ball = SceneObject::create("ball").addComponent<SphereCollider>();
    ball.setRadius(0.2f);
    ball.bounciness = 0.5f;
    auto& body = ball.object().addComponent<RigidBody>();
    // At 150 a second the ball covers 3 in a step, thirty times the wall's thickness, so testing
    // only the end positions would miss the wall. A bounciness of 0.5 returns it at 75.
    body.setVelocity({0, 0, 150});
    runSeconds(0.2f);
    EXPECT_NEAR(body.velocity().z, -75, 2);
}

TEST_F(Bodies, SlideOverSeamsWithoutCatching) {
    layRoad(8);
    RigidBody& sledge = crate({0, 0.3f, 0}, {2, 1, 4});
    sledge.object().component<Collider>()->friction = 0;
    sledge.setVelocity({0, 0, 57});
    for (int step = 0; step < 240; ++step) {
        const Vector3 position = sledge.position();
        // Holding the centre at 0.3 keeps the sledge 0.2 deep in the road, so at each seam the
        // next block's end face stands in its way. In 4.8 s it crosses seven seams and must lose
        // no speed to them.
        sledge.object().setPosition({position.x, 0.3f, position.z});
        runFrames();
    }
    EXPECT_NEAR(sledge.velocity().z, 57, 0.5f);
}

TEST_F(Bodies, ARagdollHoldsTogetherAndTumblesTheSameWayEachTime) {
    const auto tumble = [&] {
        restartEngine();
        layRoad();
        std::vector<RigidBody*> limbs{&crate({0, 5, 0}, Vector3(0.8f))};
        for (int limb = 0; limb < 3; ++limb) {
            // Each limb is a child of the one before, so its local position tells how well the
            // joint holds, however the chain has tumbled.
            SceneObject& node = box({0, -1, 0}, Vector3(0.8f), &limbs.back()->object()).object();
            limbs.push_back(&node.addComponent<RigidBody>());
            node.addComponent<BallJoint>();
        }
        limbs.back()->setVelocity({6, 0, 9});
        runSeconds(4);
        for (std::size_t limb = 1; limb < limbs.size(); ++limb)
            EXPECT_THAT(limbs[limb]->object().localPosition(), IsNear({0, -1, 0}, 0.1f));
        EXPECT_LT(limbs.front()->position().y, 2);
        return limbs.front()->position();
    };
    // The comparison is exact. The same start in a fresh engine must give the same floats, so
    // anything that varies between runs, such as an order taken from addresses, would show here.
    EXPECT_EQ(tumble(), tumble());
}

TEST_F(Triggers, OneAt150MetresASecondDoesNotPassThroughACar) {
    for (int rate : {30, 60, 144}) {
        // Car and bullet together span 2 along the path, while the bullet moves 3 in a step and 5
        // in a frame at 30 a second. The different starts shift where its positions fall, so that
        // some of them straddle the car.
        for (float start : {3.0f, 31.0f, 32.3f, 33.9f}) {
            restartEngine();
            framesPerSecond = rate;
            RigidBody& car = crate({}, {1.9f, 1, 3.8f});
            car.useGravity = false;
            BoxCollider& bullet = box({start, 0, 0}, Vector3(0.1f));
            bullet.setTrigger(true);
            // The tween covers 150 in 1 s, so half a second carries the bullet through the car and
            // well out on the far side.
            Tweens::move(bullet.object(), {start - 150, 0, 0}, 1);
            const auto &hit = car.object().addComponent<Witness>(), &shot = bullet.object().addComponent<Witness>();
            runSeconds(0.5f);
            EXPECT_THAT(hit.entered, testing::ElementsAre(&bullet)) << rate << " " << start;
            EXPECT_EQ(shot.entered.size(), 1u);
            EXPECT_EQ(car.velocity(), Vector3());
        }
    }
}

TEST_F(Triggers, OneRidingOnABodyEntersOnceAndStaysUntilItLeaves) {
    const BoxCollider& post = box({0, 0, 5}, Vector3(1));
    RigidBody& carrier = crate({});
    carrier.setKinematic(true);
    BoxCollider& blade = box({0, 0, 2}, Vector3(1), &carrier.object());
    blade.setTrigger(true);
    const auto& witness = blade.object().addComponent<Witness>();
    runFrames(3);
    EXPECT_THAT(witness.entered, testing::IsEmpty());

    // This brings the blade to z = 4.5, where it reaches from 4 to 5 and overlaps the post, which
    // begins at 4.5.
    carrier.object().setPosition({0, 0, 2.5f});
    runFrames(10);
    EXPECT_THAT(witness.entered, testing::ElementsAre(&post));
    EXPECT_GE(witness.stays, 8);

    carrier.object().setPosition({});
    // The exit may take a few frames to register, so the count is read only after these and must
    // then stand still.
    runFrames(3);
    const int stays = witness.stays;
    runFrames(10);
    EXPECT_EQ(witness.stays, stays);
}

TEST_F(Casts, IgnoreWhatTheyStartInsideAndOtherLayers) {
    box({}, Vector3(4));
    box({0, 0, 6}, Vector3(1)).object().setLayer(5);
    const BoxCollider& near = box({0, 0, 10}, Vector3(2));
    auto& far = SceneObject::create("ball").addComponent<SphereCollider>();
    far.object().setPosition({0, 0, 20});
    far.object().setLocalScale(Vector3(4));

    // The ray starts inside the first box, which does not count, and the mask skips the one on
    // layer 5. The next face is at 10 - 1 = 9, just beyond the 8.9 tried below.
    const auto ray = Physics::castRay({}, Axis::forward, 100, layerBit(0));
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->collider, &near);
    EXPECT_THAT(ray->point, IsNear({0, 0, 9}));
    EXPECT_THAT(ray->normal, IsNear(Axis::back));
    EXPECT_FALSE(Physics::castRay({}, Axis::forward, 8.9f, layerBit(0)));

    // The size is given as half extents: the front starts at z = 2 and meets the face at 9 after
    // 7. The ball has a radius of 0.5 * 4 = 2, so it is touched at 18.
    const auto hits = Physics::castBoxAll({}, {1, 10, 2}, Axis::forward, 100, layerBit(0));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 7, 0.01f);
    EXPECT_THAT(hits[1].point, IsNear({0, 0, 18}, 0.02f));
    // This box reaches from 2.1 to 4.1 in x and passes everything, as the widest shapes end at 2.
    EXPECT_FALSE(Physics::castBox({3.1f, 0, 0}, Vector3(1), Axis::forward, 100));
}

TEST_F(Casts, FindARampsSlopeAndTheClosestPoint) {
    auto& ramp = SceneObject::create("ramp").addComponent<HullCollider>();
    // The slope rises 3 over a length of 4, so it is 1.5 high halfway along and its normal is (0,
    // 4, -3) / 5.
    ramp.setPoints({{-1, 0, 0}, {1, 0, 0}, {-1, 0, 4}, {1, 0, 4}, {-1, 3, 4}, {1, 3, 4}});
    ramp.object().setPosition({0, 0, 1500});
    const auto hit = Physics::castRay({0, 9, 1502}, Axis::down, 20);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear({0, 1.5f, 1502}));
    EXPECT_THAT(hit->normal, IsNear({0, 0.8f, -0.6f}));
    EXPECT_THAT(ramp.closestPoint({5, 1, 1503}), IsNear({1, 1, 1503}, 0.02f));
    // A point inside the hull is its own closest point.
    EXPECT_THAT(ramp.closestPoint({0, 1, 1503}), IsNear({0, 1, 1503}));
}

}  // namespace
}  // namespace ironlane
