/*
 * Builds a race in layers: restartGame gives fresh tables, loadLevel a level, openRoad an empty
 * road with a chosen car, and cruise a player at top speed. Rivals and props are then placed
 * relative to the player. Time moves only when frames are run, which runUntil and watch do while
 * they test a condition.
 */
#include "race_test.h"

#include "battle/battle_components.h"
#include "battle/props/map_props.h"
#include "data/archive.h"
#include "framework/event_dispatcher.h"
#include "platform/device/files.h"
#include "platform/scene/templates.h"

namespace ironlane {

void RaceTest::prepareGame() {
    ConfigsManager::Instance().loadAll(Assets::read("design.bytes").value());
    registerBattleComponents();
}

void RaceTest::restartGame() {
    restartEngine();
    prepareGame();
}

void RaceTest::loadLevel(int levelId) {
    // The template brings the LevelRuntime that level() returns, so it must exist before Load is
    // called on it.
    Templates::instantiate("LevelRoot");
    level().Load(*configs().LevelSet.GetItem(levelId), GameLevelType::Normal);
}

void RaceTest::openRoad(int carId, IntList weapons) {
    restartGame();
    // Rows are changed after the restart, which would undo the changes, and before the level is
    // loaded from them.
    setColumns(*configs().LevelSet.GetItem(firstTrack), {{"aiCars", IntList()}});
    setColumns(*configs().CarSet.GetItem(carId), {{"weaponIds", weapons}});
    Archive::SetCurSelectCarId(carId);
    loadLevel(firstTrack);
    level().mapPropsRoot().destroyNow();
}

void RaceTest::cruise(int carId, IntList weapons) {
    openRoad(carId, std::move(weapons));
    level().Play();
    player().rigbody->setVelocity(Axis::forward * capOf(player()));
    runSeconds(1);
}

CarAI& RaceTest::addRival(Vector3 offset, IntList weapons) {
    // The weapons belong to the shared car row, not to one rival. They are set on each call before
    // the car is created, so that a list given for an earlier rival doesn't carry over.
    setColumns(*configs().CarSet.GetItem(configs().CarAISet.GetItem(rivalRow)->carId()), {{"weaponIds", weapons}});
    auto& rival = static_cast<CarAI&>(*level().CreateAICar(rivalRow, placeOf(player()) + offset, true));
    rival.Play();
    rival.rigbody->setVelocity(Axis::forward * speedOf(player()));
    return rival;
}

SceneObject& RaceTest::addProp(const std::string& kindAndName, float ahead, float lane) {
    SceneObject& prop = *Templates::instantiate("Entities/MapProps/" + kindAndName, &level().mapPropsRoot());
    prop.setPosition({lane, 0, placeOf(player()).z + ahead});
    prop.component<MapProps>()->Enter();
    return prop;
}

bool RaceTest::runUntil(const std::function<bool()>& condition, float seconds) const {
    // A part of a frame counts as a whole one: 1.1 s at 144 frames per second is 158.4, so up to
    // 159 frames run. The condition is tested once more after the last.
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
        if (condition()) return true;
        runFrames();
    }
    return condition();
}

void RaceTest::watch(float seconds, const std::function<void()>& check) const {
    // A failed ASSERT inside `check` only leaves `check`, so the loop has to look for the failure
    // itself.
    for (int frame = 0; frame < seconds * framesPerSecond && !HasFatalFailure(); ++frame) {
        runFrames();
        check();
    }
}

std::shared_ptr<const int> RaceTest::countEvents(int eventId) {
    const auto count = std::make_shared<int>();
    EventDispatcher::Singleton().AddListener(eventId, Action([count] { ++*count; }));
    return count;
}

}  // namespace ironlane
