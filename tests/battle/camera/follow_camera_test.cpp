/*
 * Checks, against a driving player, how far the camera rig trails a lane change, where it halts at
 * the finish, and how overlapping slow motions share one time scale.
 */
#include "battle/camera/follow_camera.h"

#include "../race_test.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

class ChaseCamera : public RaceTest {
protected:
    static FollowCamera& camera() { return *FollowCamera::Singleton(); }
    static Vector3 rigPlace() { return camera().object().position(); }
};

TEST_F(ChaseCamera, ItFollowsMostOfTheWayAcrossAndStaysAtTheFinish) {
    cruise();
    camera().StartRun();
    runSeconds(3);
    const Vector3 offset = rigPlace() - placeOf(player());
    player().setTargetX(5);
    runSeconds(3);
    // The rig falls short by the factor: at 0.2, a 5 m move would carry it 4 m.
    EXPECT_THAT(rigPlace(), IsNear(placeOf(player()) + offset + Axis::left * (5 * camera().horizontalFactor), 0.1f));

    level().totalLength = placeOf(player()).z + 1;
    runSeconds(3);
    EXPECT_EQ(rigPlace().x, 0);
    EXPECT_EQ(rigPlace().z, level().totalLength);
}

TEST_F(ChaseCamera, ASecondSlowMotionStartsTheRecoveryAfresh) {
    openRoad();
    camera().CameraSlowShow(0.15f, 0.3f, 0.5f);
    runSeconds(0.4f);
    camera().CameraSlowShow(0.15f, 0.3f, 0.5f);
    // This ends 0.85 s after the first call, when that call's own recovery would already show.
    watch(0.45f, [] { ASSERT_FLOAT_EQ(Time::scale(), 0.15f); });
    runSeconds(0.4f);
    EXPECT_EQ(Time::scale(), 1);
}

}  // namespace
}  // namespace ironlane
