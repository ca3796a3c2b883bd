/*
 * Plays a hundred races that differ by seed and checks after each frame that the cars are upright
 * and on the track. The seed picks the level, car, frame rate and steering, so a failing race can
 * be repeated from its number alone. A race alternates between choosing a new steering target and
 * watching for a moment, with a revival first whenever the player has died.
 */
#include "../race_test.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "platform/math/random.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

class SeededRaces : public RaceTest, public testing::WithParamInterface<int> {
protected:
    /// Plays one main level to its end with a finger that swerves blindly, reviving after each death.
    /// Returns the seconds that the run took.
    float race(int seed) {
        restartGame();
        Random::seed(seed);
        // The finger has its own generator, so its draws don't shift the shared sequence seeded
        // above.
        RandomGenerator finger(seed);
        // Seed 47 gives 47 / 6 % 5 + 1 = 3 and 47 % 6 + 1 = 6, so level 306. Thirty seeds in a row
        // cover thirty different levels.
        const int levelId = (seed / 6 % 5 + 1) * 100 + seed % 6 + 1;
        framesPerSecond = frameRates[finger.range(0, 3)];
        const int carId = Tuning::GarageCars()[seed % Tuning::GarageCars().size()];
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", level " << levelId << ", car " << carId << " at "
                                        << framesPerSecond);
        setColumns(*configs().LevelSet.GetItem(levelId), {{"rebirthForward", true}});
        Archive::SetCurSelectCarId(carId);
        loadLevel(levelId);
        if (seed % 4 == 0) level().CreateTryOutCar(carId);
        level().Play();

        while (!level().isEnd && Time::now() < 150 && !HasFatalFailure()) {
            // Must come before the steering, because player() dereferences the host.
            if (!level().host) revive();
            player().setTargetX(finger.range(-6.0f, 6.0f));
            watch(finger.range(0.2f, 1.5f), expectCarsOnTheTrack);
        }
        watch(3, expectCarsOnTheTrack);
        EXPECT_TRUE(level().isEnd);
        return level().statistics.passUseTime;
    }

private:
    void revive() const {
        level().StopDrive(false);
        runSeconds(0.5f);
        level().Rebirth();
        level().Play();
        EXPECT_THAT(Log::takeErrors(), testing::Contains("Rebirth 1"));
    }

    static void expectCarsOnTheTrack() {
        for (const Actor* car : level().cars) {
            // A point one unit above the car's origin, along the car's own up axis. It is about 1
            // high for an upright car on the road, and near 0 for one lying on its side.
            const Vector3 place = car->object().pointToWorld(Axis::up);
            // Written so that NaN fails too.
            const bool onTrack = std::abs(place.x) < 6.5f && place.y > 0.3f && place.y < 30 && place.z > -10;
            ASSERT_TRUE(onTrack && car->object().up().y > 0)
                << car->object().name() << " at " << testing::PrintToString(place);
        }
    }
};

TEST_P(SeededRaces, NoCarFallsThroughTheRoadOrLeavesTheTrack) {
    for (int seed = GetParam(); seed < GetParam() + 10 && !HasFailure(); ++seed) race(seed);
}

INSTANTIATE_TEST_SUITE_P(TenFromEach, SeededRaces, testing::Range(0, 100, 10));

// The outcomes are compared exactly, floats included. This works because race() restarts the game
// and seeds it again before anything else.
TEST_F(SeededRaces, TheSameSeedGivesTheSameRace) {
    const auto outcome = [&] {
        const float seconds = race(2);
        return std::tuple(seconds, level().statistics.killAICount, level().statistics.lastHostPos);
    };
    const auto first = outcome();
    EXPECT_EQ(outcome(), first);
}

}  // namespace
}  // namespace ironlane
