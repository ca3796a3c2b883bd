#pragma once

#include "battle/cars/car_ai.h"
#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "support/design_rows.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ironlane {

/// Races on the shipped tables, templates and levels, without the screens around them.
class RaceTest : public EngineTest {
protected:
    static constexpr int pip = 101;
    static constexpr int hauler = 103;
    static constexpr int firstTrack = 101;
    static constexpr int rivalRow = 102;
    static constexpr int frameRates[] = {30, 60, 144};

    RaceTest() { prepareGame(); }

    /// Starts afresh, with the rows as they ship.
    void restartGame();
    void loadLevel(int levelId);
    /// Starts afresh on the first track, with no rivals and no props. The player has that car with only those weapons.
    void openRoad(int carId = pip, IntList weapons = {});
    /// The same, with the player under way at its top speed.
    void cruise(int carId = pip, IntList weapons = {});

    /// A rival with only those weapons at that offset from the player, going at the player's speed.
    CarAI& addRival(Vector3 offset, IntList weapons = {});
    /// An activated prop that far ahead of the player, in that lane.
    SceneObject& addProp(const std::string& kindAndName, float ahead, float lane = 0);

    /// Runs frames until the condition holds, for at most that many seconds. False when it never did.
    bool runUntil(const std::function<bool()>& condition, float seconds) const;
    /// Runs that long, calling `check` after each frame.
    void watch(float seconds, const std::function<void()>& check) const;
    /// Follows how often the event is raised from now on.
    static std::shared_ptr<const int> countEvents(int eventId);

    static LevelRuntime& level() { return *LevelRuntime::Singleton(); }
    static CarPlayer& player() { return *level().host; }
    static Vector3 placeOf(const Actor& car) { return car.object().position(); }
    static float speedOf(const Actor& car) { return car.rigbody->velocity().z; }
    static float capOf(const CarBase& car) { return car.maxRPM() * CarBase::speedPerRPM; }

private:
    static void prepareGame();
};

}  // namespace ironlane
