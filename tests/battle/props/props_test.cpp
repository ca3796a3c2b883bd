/*
 * Puts props at chosen distances in front of cars on a road cleared of its own, then lets the cars
 * run into them. Distances count from the player's position at the time of the call, so a prop has
 * to be added when the car already has the speed the test needs. A Ref to a car or prop reads as
 * false once its object is gone, which is how the tests see what was destroyed.
 */
#include "../race_test.h"

namespace ironlane {
namespace {

using Props = RaceTest;

TEST_F(Props, EnergyChargesAnyCarOnceAndDiamondsAreForThePlayerAlone) {
    cruise(pip, {206, 208});
    // The rival starts 40 ahead in lane 3, so it meets the gem and the cell at 50, while the
    // player meets the pair at 10 in the middle.
    const CarAI& rival = addRival({3, 0, 40});
    const Ref<SceneObject> passedGem = addProp("Diamond/Gem", 50, 3);
    const float charge = rival.energy();
    addProp("Energy/Cell", 50, 3);
    addProp("Energy/Cell", 10);
    addProp("Diamond/Gem", 10);
    runSeconds(0.6f);
    EXPECT_EQ(player().energy(), 10);
    EXPECT_EQ(rival.energy(), charge + 10);
    EXPECT_EQ(level().statistics.curLevelGetDiamond, 1);
    EXPECT_TRUE(passedGem);
}

TEST_F(Props, AParkedVehicleBurstsAndBarelySlowsTheCar) {
    cruise();
    const Ref<SceneObject> vehicle = addProp("Vehicle/Sedan", 20);
    const int parts = vehicle->childCount();
    watch(1.5f, [] { ASSERT_GT(speedOf(player()), capOf(player()) * 0.9f); });
    EXPECT_FALSE(vehicle);
    EXPECT_EQ(level().deadModelRoot().childCount(), parts);
}

TEST_F(Props, LooseObstaclesScatterInsteadOfRidingOnTheBumper) {
    for (const char* kind : {"Obstacle/Crates", "Obstacle/Cones"}) {
        for (float lane : {0.0f, 0.4f, -0.7f}) {
            cruise();
            // The bodies are collected before the crash, while they still sit under the prop.
            const auto pieces = addProp(kind, 20, lane).componentsInChildren<RigidBody>();
            watch(4, [] {
                ASSERT_GT(speedOf(player()), capOf(player()) * 0.9f);
                ASSERT_NEAR(placeOf(player()).y, 0, 0.25f);
            });
            for (RigidBody* piece : pieces)
                EXPECT_GT(distance(piece->position(), placeOf(player())), 4) << kind << lane;
        }
    }
}

TEST_F(Props, SpikesKillWhoeverDrivesOverThemButNotACarThatJumpsThem) {
    for (int rate : frameRates) {
        framesPerSecond = rate;
        cruise();
        const Ref<CarAI> rival = addRival({3, 0, 10});
        addProp("Dead/Spikes", 16, 3);
        // The ramp stands 19 units before the player's spikes. The rival has no ramp and meets its
        // spikes 6 units on.
        addProp("Accelerator/Ramp", 15);
        addProp("Dead/Spikes", 34);
        runSeconds(3);
        EXPECT_FALSE(rival);
        EXPECT_TRUE(level().host);
    }
}

TEST_F(Props, TheSlowestCarClearsAChasmEvenAtIdleSpeed) {
    cruise(hauler);
    player().idlingDrive = true;
    // cruise() leaves the car at top speed, so it needs time to slow to its idle speed before the
    // ramp is placed.
    runSeconds(4);
    addProp("Accelerator/WideRamp", 20);
    addProp("Dead/Chasm", 36);
    runSeconds(5);
    EXPECT_TRUE(level().host);
}

TEST_F(Props, ACarThatRunsIntoALorryGetsPastItUpright) {
    for (float lane : {0.0f, 0.8f, 4.0f}) {
        cruise();
        player().setTargetX(lane);
        const SceneObject& lorry = addProp("Animated/Lorry", 20, lane > 1 ? lane : 0);
        watch(3, [] { ASSERT_GT(player().object().up().y, 0.9f); });
        // Steers out to the side the car is already on: x = -0.3 gives a target of -4. From lane 4
        // it goes back to the middle.
        player().setTargetX(lane > 1 ? 0 : std::copysign(4.0f, placeOf(player()).x));
        runSeconds(3);
        EXPECT_GT(placeOf(player()).z, lorry.position().z + 10) << lane;
    }
}

}  // namespace
}  // namespace ironlane
