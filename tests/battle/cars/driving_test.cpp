/*
 * Drives the player's car through a simulated race and checks speed, steering, boosts, jumps,
 * knocks and the finish by its position and velocity. A test sets up a road, gives an input such
 * as a target x or a prop ahead, then runs frames until a condition holds or a time has passed.
 * Several tests repeat this at each of the listed frame rates, so the limits must hold whatever
 * the step. The rate has to be set before the race is started.
 */
#include "../race_test.h"
#include "data/config/tuning.h"
#include "framework/event_id.h"

namespace ironlane {
namespace {

using Driving = RaceTest;

TEST_F(Driving, EveryCarAndRobotReachesItsSpeedCapAndHoldsIt) {
    for (int carId : IntList(Tuning::GarageCars())) {
        for (bool asRobot : {false, true}) {
            SCOPED_TRACE(testing::Message() << carId << (asRobot ? " robot" : ""));
            openRoad(carId);
            if (asRobot) player().TransformToRobotDirect();
            level().Play();
            const float cap = capOf(player());
            // Speed must first pass the cap, not just near it; only then does the four-second
            // watch hold it to within 5% of that cap.
            ASSERT_TRUE(runUntil([&] { return speedOf(player()) > cap; }, 3.5f));
            watch(4, [&] {
                ASSERT_NEAR(speedOf(player()), cap, cap * 0.05f);
                ASSERT_NEAR(placeOf(player()).y, 0, 0.03f);
            });
        }
    }
}

TEST_F(Driving, WithTheFingerLiftedItSlowsToItsIdleSpeed) {
    cruise();
    player().idlingDrive = true;
    runSeconds(4);
    EXPECT_NEAR(speedOf(player()), player().idleRPM * CarBase::speedPerRPM, 1);
}

TEST_F(Driving, ItSteersToItsTargetAtOnceWithoutOvershootAndStaysOnTheRoad) {
    for (int rate : frameRates) {
        for (int carId : {pip, 108}) {
            SCOPED_TRACE(testing::Message() << carId << " at " << rate);
            framesPerSecond = rate;
            cruise(carId);
            player().setTargetX(4);
            // Overshoot is limited to 5 cm during the move, and the next check wants 3.6 of the 4
            // m covered within the same 0.35 s.
            watch(0.35f, [&] { ASSERT_LT(placeOf(player()).x, 4.05f); });
            EXPECT_GT(placeOf(player()).x, 3.6f);
            // The target lies beyond the road, so the car has to settle at -roadWidth instead.
            player().setTargetX(-10);
            watch(1.5f, [&] { ASSERT_GT(placeOf(player()).x, -CarBase::roadWidth - 0.05f); });
            EXPECT_NEAR(placeOf(player()).x, -CarBase::roadWidth, 0.02f);
            EXPECT_NEAR(speedOf(player()), capOf(player()), 1);
        }
    }
}

TEST_F(Driving, APadBoostsItForAWhile) {
    cruise();
    addProp("Accelerator/Pad", 15);
    ASSERT_TRUE(runUntil([&] { return player().isAccelerating(); }, 1));
    runSeconds(1);
    EXPECT_GT(speedOf(player()), capOf(player()) + 6);
    runSeconds(player().attribute->accelerateDuration());
    EXPECT_FALSE(player().isAccelerating());
    EXPECT_TRUE(runUntil([&] { return speedOf(player()) < capOf(player()) * 1.05f; }, 2.5f));
}

TEST_F(Driving, ASprintStartsFromAtLeastFifteenAndIsNotRepeatedWithinAQuarterSecond) {
    openRoad();
    level().Play();
    // A push pointing backwards must not start a boost.
    player().StartAccelerate(1, Axis::back);
    EXPECT_FALSE(player().isAccelerating());
    const float sprint = 15 + player().attribute->accelerateSprintForce();
    // No frame runs between the two pushes. If the second also counted, the speed would rise above
    // 15 plus one sprint force.
    for (int pad = 0; pad < 2; ++pad) {
        player().StartAccelerate(1, Axis::up);
        EXPECT_THAT(player().rigbody->velocity(), IsNear({0, 0, sprint}));
    }
}

TEST_F(Driving, ItFliesOffARampAndLandsUpright) {
    for (int rate : frameRates) {
        for (int carId : {pip, hauler, 106, 108}) {
            for (float lane : {0.0f, 1.6f}) {
                SCOPED_TRACE(testing::Message() << carId << " at " << rate << ", ramp at " << lane);
                framesPerSecond = rate;
                cruise(carId);
                addProp("Accelerator/Ramp", 15, lane);
                // Waiting for flight comes first, because a car that has not reached the ramp yet
                // would satisfy AllGround at once.
                ASSERT_TRUE(runUntil([&] { return player().wheels().IsFly(); }, 2));
                ASSERT_TRUE(runUntil([&] { return player().wheels().AllGround(); }, 3));
                watch(1, [&] { ASSERT_LT(placeOf(player()).y, 0.5f); });
                EXPECT_THAT(player().object().up(), IsNear(Axis::up, 0.05f));
                EXPECT_GT(speedOf(player()), capOf(player()) * 0.95f);
            }
        }
    }
}

TEST_F(Driving, AKnockedCarSlidesForAMomentAndThenSteersAgain) {
    cruise();
    player().OnOutControlEnter(9);
    player().rigbody->setVelocity({5, 0, speedOf(player())});
    // At 5 m/s sideways, 0.35 s gives 1.75 m, so passing 1.5 shows that steering has hardly held
    // the slide back. Control returns between 0.35 and 0.45 s.
    runSeconds(0.35f);
    EXPECT_EQ(player().state(), CarState::OutOfControl);
    EXPECT_GT(placeOf(player()).x, 1.5f);
    runSeconds(0.1f);
    EXPECT_EQ(player().state(), CarState::Normal);

    player().setTargetX(-2);
    runSeconds(1.5f);
    EXPECT_NEAR(placeOf(player()).x, -2, 0.05f);
    EXPECT_NEAR(speedOf(player()), capOf(player()), 1);
}

TEST_F(Driving, ItPullsOverAndStopsFortyOneMetresPastTheFinish) {
    for (int rate : frameRates) {
        framesPerSecond = rate;
        cruise();
        const auto ends = countEvents(EventID::GameEnd);
        // From here the car has 61 m to go and 5 m to cross, from x = -3 to x = 2.
        player().object().setPosition({-3, 0, level().totalLength - 20});
        runSeconds(6);
        EXPECT_EQ(*ends, 1);
        EXPECT_THAT(placeOf(player()), IsNear({2, 0, level().totalLength + 41}, 1.5f)) << rate;
        EXPECT_NEAR(speedOf(player()), 0, 0.05f);
    }
}

}  // namespace
}  // namespace ironlane
