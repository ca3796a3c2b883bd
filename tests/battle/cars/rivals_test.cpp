#include "../race_test.h"
#include "framework/event_id.h"

namespace ironlane {
namespace {

using Rivals = RaceTest;

TEST_F(Rivals, PaceThemselvesByThePlayer) {
    const auto paceAt = [&](float lead, float mileage = 0.3f) {
        cruise();
        player().object().setPosition({-5, 0, level().totalLength * mileage});
        const CarAI& rival = addRival({10, 0, lead});
        runFrames();
        return rival.maxRPM() / player().maxRPM();
    };
    const CarAIItem row = *configs().CarAISet.GetItem(rivalRow);
    EXPECT_NEAR(paceAt(0), 1, 0.01f);
    EXPECT_NEAR(paceAt(row.nearPursuitDistance() - 1), row.idlingScale(), 1e-3f);
    EXPECT_NEAR(paceAt(row.nearPursuitDistance() + 5), row.speedScale(), 1e-3f);
    EXPECT_NEAR(paceAt(5 - row.backPursuitDistance()), row.sprintScale(), 1e-3f);
    EXPECT_NEAR(paceAt(-5 - row.backPursuitDistance()), row.speedScale(), 1e-3f);
    EXPECT_NEAR(paceAt(-10, 0.91f), row.speedScale(), 1e-3f);
}

TEST_F(Rivals, WaitWhenTheyAreTooFarAhead) {
    cruise();
    const CarAI& rival = addRival({4, 0, 10});
    player().Stop(false);
    runSeconds(9);
    EXPECT_NEAR(speedOf(rival), 0, 0.1f);
    EXPECT_GT(placeOf(rival).z - placeOf(player()).z, 10 + rival.aiCfg->waitingDistance());
    player().Play();
    EXPECT_TRUE(runUntil([&] { return speedOf(rival) > 10; }, 8));
}

TEST_F(Rivals, RamThePlayerFromEitherSide) {
    for (float side : {-1.0f, 1.0f}) {
        cruise();
        const CarAI& rival = addRival({side * 3.2f, 0, 0});
        ASSERT_TRUE(runUntil([&] { return rival.state() == CarState::Approaching; }, 1));
        EXPECT_TRUE(runUntil([&] { return rival.state() == CarState::OutOfControl; }, 3)) << side;
    }
}

TEST_F(Rivals, AreShovedAsideByThePlayerAndRecover) {
    cruise();
    const auto overtakes = countEvents(EventID::HostRankChange);
    const CarAI& rival = addRival({2.6f, 0, 0.5f});
    player().setTargetX(1.5f);
    ASSERT_TRUE(runUntil([&] { return rival.state() == CarState::OutOfControl; }, 1));
    player().setTargetX(-4);
    ASSERT_TRUE(runUntil([&] { return rival.state() != CarState::OutOfControl; }, 1));
    EXPECT_GT(placeOf(rival).x, 3.2f);
    runSeconds(2);
    EXPECT_GT(speedOf(rival), capOf(player()) * 0.85f);
    EXPECT_THAT(rival.object().up(), IsNear(Axis::up, 0.05f));
    EXPECT_GE(*overtakes, 1);
}

TEST_F(Rivals, SteerRoundAWallAndComeBackFromTheEdge) {
    for (int rate : frameRates) {
        for (float lane : {-4.0f, 0.0f, 1.0f, 4.0f}) {
            SCOPED_TRACE(testing::Message() << lane << " at " << rate);
            framesPerSecond = rate;
            cruise();
            player().setTargetX(lane < 0 ? 5 : -5);
            const Ref<CarAI> rival = addRival({lane, 0, 20});
            addProp("Dead/Wall", 70, lane);
            runSeconds(4);
            ASSERT_TRUE(rival);
            EXPECT_LE(std::abs(placeOf(*rival).x), 3.6f);
        }
    }
}

}  // namespace
}  // namespace ironlane
