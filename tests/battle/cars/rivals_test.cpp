/*
 * Puts computer-driven cars near the player and checks their pace, waiting, ramming, steering and
 * recovery, then the place numbers and health bars drawn for them. Driving tests read the rival's
 * state, speed and position after time has run. Display tests let the follow camera run for 1.5 s
 * before adding a rival, then project world points to pixels and compare them with the view's
 * edges. One rival is also carried past the camera by hand, to see its number hide, stay small and
 * go with the wreck.
 */
#include "../race_test.h"
#include "battle/camera/follow_camera.h"
#include "battle/cars/car_props_hp_bar.h"
#include "battle/cars/car_rank_bar.h"
#include "battle/cars/debris_fade.h"
#include "framework/event_id.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/screen.h"
#include "support/rank_labels.h"

namespace ironlane {
namespace {

using Rivals = RaceTest;

TEST_F(Rivals, PaceThemselvesByThePlayer) {
    // Starts a new race on every call, puts the player at the given share of the course and a
    // rival lead metres ahead, or behind if negative. The result is the rival's engine limit
    // relative to the player's, so 1 means equal pace.
    const auto paceAt = [&](float lead, float mileage = 0.3f) {
        cruise();
        player().object().setPosition({-5, 0, level().totalLength * mileage});
        const CarAI& rival = addRival({10, 0, lead});
        runFrames();
        return rival.maxRPM() / player().maxRPM();
    };
    const CarAIItem row = *configs().CarAISet.GetItem(rivalRow);
    EXPECT_NEAR(paceAt(0), 1, 0.01f);
    // A rival just inside nearPursuitDistance idles, and one beyond it uses its speed scale.
    // Behind the player, if backPursuitDistance were 40, a rival 35 m back would sprint and one 45
    // m back would not. At 91% of the course, a rival 10 m behind uses the speed scale too.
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
    // The rival started 10 m ahead, so it must have opened the gap by more than waitingDistance
    // before it stopped.
    EXPECT_GT(placeOf(rival).z - placeOf(player()).z, 10 + rival.aiCfg->waitingDistance());
    player().Play();
    EXPECT_TRUE(runUntil([&] { return speedOf(rival) > 10; }, 8));
}

TEST_F(Rivals, RamThePlayerFromEitherSide) {
    for (float side : {-1.0f, 1.0f}) {
        cruise();
        const CarAI& rival = addRival({side * 3.2f, 0, 0});
        ASSERT_TRUE(runUntil([&] { return rival.state() == CarState::Approaching; }, 1));
        // Approaching has to be seen first; the loss of control after it is the sign of the
        // collision.
        EXPECT_TRUE(runUntil([&] { return rival.state() == CarState::OutOfControl; }, 3)) << side;
    }
}

TEST_F(Rivals, AreShovedAsideByThePlayerAndRecover) {
    cruise();
    const auto overtakes = countEvents(EventID::HostRankChange);
    const CarAI& rival = addRival({2.6f, 0, 0.5f});
    // The rival stands at about 2.6, so this target steers the player into it. The later target of
    // -4 takes the player away and leaves the rival room to recover.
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
            // The player goes to the opposite side, out of the way of both the rival and the wall.
            player().setTargetX(lane < 0 ? 5 : -5);
            // A Ref turns empty if the rival is wrecked, which lets the test tell a crash from a
            // successful pass.
            const Ref<CarAI> rival = addRival({lane, 0, 20});
            addProp("Dead/Wall", 70, lane);
            runSeconds(4);
            ASSERT_TRUE(rival);
            // For the outer lanes at 4 and -4, this limit also demands a return towards the
            // middle.
            EXPECT_LE(std::abs(placeOf(*rival).x), 3.6f);
        }
    }
}

TEST_F(Rivals, TheirPlaceNumbersStayOnTheScreenClearOfTheHud) {
    // The HUD's top row ends 160 UI units below the top, and its heart and energy bar rise 254 above the bottom.
    constexpr float topRow = 160, bottomBars = 254;
    // One rival is far ahead and in view. The other three are beside and behind the player, where
    // their own anchor falls outside the view and the number has to be moved.
    const struct {
        Vector3 offset;
        bool inViewByItself;
    } cases[] = {{{0, 0, 30}, true}, {{5.3f, 0, -7}, false}, {{-5.3f, 0, -9}, false}, {{-5, 0, -3}, false}};
    for (const auto& [offset, inViewByItself] : cases) {
        SCOPED_TRACE(testing::PrintToString(offset));
        cruise();
        FollowCamera::Singleton()->StartRun();
        runSeconds(1.5f);
        const CarRankBar& bar = *addRival(offset).object().componentInChildren<CarRankBar>();
        runFrames(2);

        const Camera& camera = *Camera::main();
        const Rect frame = camera.pixelRect();
        // Pixels per UI unit: at a scale of 2, the 160-unit top row would cover 320 pixels.
        const float unit = ui::screen().pixelScale();
        const Vector3 number = camera.worldToScreen(bar.textObj->object().position());
        const Vector3 anchor = camera.worldToScreen(bar.object().position());
        ASSERT_TRUE(bar.textObj->isLive());
        // A number is drawn no bigger than a label, whatever its distance.
        const float halfWidth = camera
                                    .worldToScreen(bar.textObj->object().position() +
                                                   camera.object().right() * (bar.textObj->extent().x / 2))
                                    .x -
                                number.x;
        EXPECT_GT(number.x - halfWidth, frame.x);
        EXPECT_LT(number.x + halfWidth, frame.x + frame.width);
        EXPECT_GT(number.y, frame.y + bottomBars * unit);
        EXPECT_LT(number.y, frame.y + frame.height - topRow * unit);
        if (inViewByItself) {
            EXPECT_THAT(bar.textObj->object().position(), IsNear(bar.object().position(), 1e-3f));
        } else {
            EXPECT_GT(glm::distance(Vector2(anchor), Vector2(number)), 10) << "the case needs an anchor out of view";
        }
    }
}

TEST_F(Rivals, TheirHealthBarsShowWholeOnTheScreen) {
    for (const Vector3& offset : {Vector3(0, 0, 30), Vector3(5.3f, 0, -7), Vector3(-5.3f, 0, -9)}) {
        SCOPED_TRACE(testing::PrintToString(offset));
        cruise();
        FollowCamera::Singleton()->StartRun();
        runSeconds(1.5f);
        CarAI& rival = addRival(offset);
        runFrames();
        // The bar is not live until the car is hit, so a single point of damage brings it up.
        rival.SubHP(1);
        runFrames(2);

        const Camera& camera = *FollowCamera::Singleton()->liveCamera();
        const CarPropsHpBar& bar = *rival.object().componentInChildren<CarPropsHpBar>();
        const auto& frame = *bar.object().component<MeshRenderer>();
        ASSERT_TRUE(frame.isLive());
        const Bounds box = frame.worldBounds();
        // The bar is drawn where ConvertToCurvePos puts it, so that point is projected, not the
        // plain world position.
        const Vector3 drawnAt = level().ConvertToCurvePos(bar.object().position());
        const Vector3 halfWidth = Axis::right * (box.size().x / 2);
        EXPECT_GT(camera.worldToScreen(drawnAt - halfWidth).x, camera.pixelRect().x);
        EXPECT_LT(camera.worldToScreen(drawnAt + halfWidth).x, camera.pixelRect().x + camera.pixelRect().width);
        if (offset.z > 0) {
            EXPECT_NEAR(bar.object().position().x, placeOf(rival).x, 1e-3f) << "a bar in view stays over its car";
        }
    }
}

TEST_F(Rivals, ANumberFlyingPastTheCameraStaysALabelOffTheRoadFadesAndGoesWithTheWreck) {
    cruise();
    FollowCamera::Singleton()->StartRun();
    runSeconds(1.5f);
    CarAI& rival = addRival({1.5f, 0, 10});
    // Held as a Ref because the bar has to disappear with the rival, which the last check reads
    // from it.
    const Ref<CarRankBar> bar = rival.object().componentInChildren<CarRankBar>();
    runFrames(2);
    const Camera& camera = *FollowCamera::Singleton()->liveCamera();
    ASSERT_EQ(shownNumbers(camera).size(), 1) << "a rival just ahead shows its place";

    // Thrown back over the player, it passes the camera at about its height.
    rival.Stop(false);
    const Vector3 from = placeOf(rival);
    const float flight = 1.2f;
    const float unit = ui::screen().pixelScale();
    for (float time = 0; time < flight; time += 1.0f / framesPerSecond) {
        // Adding the player's z makes the flight relative to the moving player, as from.z cancels
        // out. The rival goes from 10 m ahead to 16 m behind while rising 7 m; halfway, at 0.6 s,
        // it is 3 m behind and 3.5 m up.
        rival.object().setPosition(from + Vector3(-1, 7, -26) * (time / flight) +
                                   Axis::forward * (placeOf(player()).z - from.z + 10));
        runFrames();
        SCOPED_TRACE(time);
        // The number must be hidden when either the bar or the car itself is too near the camera.
        const float nearest = std::min(distance(camera.object().position(), bar->object().position()),
                                       distance(camera.object().position(), placeOf(rival)));
        const auto shown = shownNumbers(camera);
        if (nearest < DebrisFade::hiddenDistance) {
            EXPECT_TRUE(shown.empty()) << nearest;
        }
        for (const ShownNumber& number : shown) {
            EXPECT_LE(number.box.max.y - number.box.min.y, 80 * unit);
            EXPECT_FALSE(number.box.crowds(*playerAndRoadAhead(camera), 0));
        }
    }
    rival.Death(DeathReason::Hazard);
    runFrames();
    EXPECT_FALSE(bar);
}

}  // namespace
}  // namespace ironlane
