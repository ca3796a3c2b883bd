/*
 * Follows the energy bar as it turns the player's car into a robot and back, and checks a show car
 * that changes form by itself. Filling the bar sets isRobot at once, while the visible model
 * changes only after an animation during which neither the car nor the robot is active. The tests
 * therefore look at the flag and the models separately.
 */
#include "../race_test.h"
#include "battle/cars/car_show.h"
#include "framework/event_id.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

class Forms : public RaceTest {
protected:
    static bool showsRobot() { return player().robotTruck->isActive(); }
    static bool showsCar() { return player().carTruck->isActive(); }
};

TEST_F(Forms, AFullBarMakesARobotForRobotTimeWithoutLosingSpeed) {
    for (int rate : frameRates) {
        SCOPED_TRACE(rate);
        framesPerSecond = rate;
        cruise();
        const auto starts = countEvents(EventID::HostStartTransfotmToRobot);
        const auto arrivals = countEvents(EventID::HostEndTransfotmToRobot);
        // The surplus is cut to transformEnergy. The second fill below comes during the change and
        // must not start another, which the event counts at the end confirm.
        player().setEnergy(9999);
        EXPECT_EQ(player().energy(), player().attribute->transformEnergy());
        EXPECT_TRUE(player().isRobot);
        EXPECT_FALSE(showsCar() || showsRobot());
        player().setEnergy(9999);

        ASSERT_TRUE(runUntil(showsRobot, 1.5f));
        // Robot time is measured from the moment the robot model appears, not from when isRobot
        // turned true.
        const double arrived = Time::now();
        ASSERT_TRUE(runUntil([&] { return !player().isRobot; }, 20));
        EXPECT_NEAR(Time::now() - arrived, player().attribute->robotTime(), 0.15);
        watch(2.5f, [&] {
            ASSERT_NEAR(speedOf(player()), capOf(player()), 1.5f);
            ASSERT_NEAR(placeOf(player()).y, 0, 0.05f);
        });
        EXPECT_TRUE(showsCar() && !showsRobot());
        EXPECT_EQ(*starts, 1);
        EXPECT_EQ(*arrivals, 1);
        EXPECT_EQ(level().statistics.transformRobotCount, 1);
    }
}

TEST_F(Forms, ARobotThatDoesNotDriveKeepsItsEnergy) {
    openRoad();
    player().setEnergy(9999);
    runSeconds(4);
    EXPECT_TRUE(showsRobot());
    EXPECT_EQ(player().energy(), player().attribute->transformEnergy());
}

TEST_F(Forms, FillingUpWhileTurningBackShowsOneModelAtATime) {
    cruise();
    player().setEnergy(9999);
    ASSERT_TRUE(runUntil([&] { return !player().isRobot; }, 20));
    player().setEnergy(9999);
    const SceneObject& fade = *player().object().find("bianshen_fade");
    // The three flags add up as 0 or 1, so a sum of 1 rules out both an overlap and a gap.
    watch(3, [&] { ASSERT_EQ(showsCar() + showsRobot() + fade.isActive(), 1); });
    EXPECT_TRUE(showsRobot());
}

TEST_F(Forms, AShowCarStandsStillAndSwapsFormOnATimer) {
    openRoad();
    SceneObject& stage = SceneObject::create("stage");
    stage.setPosition({0, 0, 30});
    const CarShow& car = *CarShow::create(*configs().CarSet.GetItem(hauler), stage);
    // Each entry is a time to run and the form expected after it. The totals are 3.4, 3.6, 11.4,
    // 11.6 and 19.6 s, which pins the first two swaps to within 0.2 s.
    const std::pair<float, bool> timeline[] = {{3.4f, false}, {0.2f, true}, {7.8f, true}, {0.2f, false}, {8, true}};
    for (const auto& [seconds, isRobot] : timeline) {
        runSeconds(seconds);
        EXPECT_EQ(car.isRobot, isRobot);
        EXPECT_THAT(placeOf(car), IsNear(stage.position(), 0.1f));
        EXPECT_THAT(car.object().up(), IsNear(Axis::up, 0.03f));
    }
    const Ref<SceneObject> trace = car.particleTraceNode;
    stage.destroy();
    runFrames();
    EXPECT_FALSE(trace);
    EXPECT_EQ(level().statistics.killAICount, 0);
}

}  // namespace
}  // namespace ironlane
