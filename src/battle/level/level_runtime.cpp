/*
 * Sets up a race, starts and stops it, and moves it on once per frame. `Load` builds track, props
 * and cars in that order, and `Play` sets them going. From then on `onLateUpdate` advances the run
 * while the player lives, until the finish calls `GameEnd`. That sets `isEnd`, after which only
 * the curve is still sampled, while ranks and statistics keep their last values.
 */
#include "battle/level/level_runtime.h"

#include "battle/camera/follow_camera.h"
#include "battle/cars/car_player.h"
#include "data/table_extension.h"
#include "framework/event_dispatcher.h"
#include "platform/math/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_time.h"
#include "platform/scene/tween.h"

namespace ironlane {
namespace {

constexpr float hostRollOut = 41;                               ///< Metres.
constexpr float leastRivalRollOut = 20, mostRivalRollOut = 30;  ///< Metres.
constexpr Vector3 finishLightAngles{58.884003f, 27.339996f, 209.24399f};

/// A camera setting of all zeros means that the rig keeps its own.
std::optional<Vector3> unlessZero(Vec3 stored) {
    // The largest component decides: (0, 0, 0.5) counts as set, (0.00005, 0, 0) as zero.
    const bool isZero = std::max({std::abs(stored.x), std::abs(stored.y), std::abs(stored.z)}) <= 1e-4f;
    return isZero ? std::nullopt : std::optional(TableExtension::ToVector3(stored));
}

}  // namespace

CarPlayer* LevelRuntime::player() {
    const LevelRuntime* level = Singleton();
    return level && level->host && !level->host->IsDead() ? level->host.get() : nullptr;
}

SceneObject* LevelRuntime::root() {
    return Singleton() ? &Singleton()->object() : nullptr;
}

void LevelRuntime::loadFields(const Fields& fields) {
    fields.read("ActivateRange", ActivateRange);
    fields.read("DestroyRange", DestroyRange);
    fields.read("cycleMapViewDistance", cycleMapViewDistance);
    fields.read("aiGenerateGridHeight", aiGenerateGridHeight);
    fields.read("aiGenerateOffsetZ", aiGenerateOffsetZ);
    fields.read("sceneLightTrans", sceneLightTrans);
    fields.read("lightObj", lightObj);
}

void LevelRuntime::onCreate() {
    SingletonBehaviour::onCreate();
    // The base class may have destroyed this object as a second instance, which must not get
    // children any more.
    if (!isDestroyed()) deadModelRoot();
}

void LevelRuntime::onEnable() {
    SetRenderPara();
    if (lightObj) lightObj->setActive(true);
}

void LevelRuntime::onDisable() {
    ClearRenderPara();
    if (lightObj) lightObj->setActive(false);
}

SceneObject& LevelRuntime::container(const char* name) {
    // Made on first use and found by name afterwards, so the roots can be asked for in any order.
    SceneObject* found = object().find(name);
    return found ? *found : SceneObject::create(name, &object());
}

SceneObject& LevelRuntime::mapBlockRoot() {
    return container("blockRoot");
}

SceneObject& LevelRuntime::mapPropsRoot() {
    return container("propsRoot");
}

SceneObject& LevelRuntime::deadModelRoot() {
    return container("_deadModelRoot");
}

void LevelRuntime::ClearDeadModel() {
    // Has to be gone at once: the next call looks the container up by name and makes an empty one
    // only when it finds none.
    deadModelRoot().destroyNow();
    deadModelRoot();
}

void LevelRuntime::Load(const LevelItem& cfg, GameLevelType type) {
    levelCfg = &cfg;
    levelType = type;
    // Level and type are set by now even if the file fails, but nothing is built. `CreateHost`
    // relies on the scene file having been read.
    if (!readSceneFile()) return;
    layBlocks();
    placeProps();
    CreateHost();
    if (cfg.type() != LevelType::BOSS) createStartingRivals();
    FollowCamera::Singleton()->SetFollowPara(unlessZero(cfg.offsetPos()), unlessZero(cfg.eulerAngles()));
    FollowCamera::Singleton()->StartShowPlayer();
    SetRenderPara();
}

void LevelRuntime::Play() {
    isPlaying = true;
    // Goes over a copy, so that a car whose `Play` adds or removes cars does not upset the loop.
    for (Actor* car : std::vector(cars)) {
        if (car) car->Play();
    }
}

void LevelRuntime::Stop(bool) {
    isPlaying = false;
}

void LevelRuntime::StopDrive(bool immediatelyStop) {
    isPlaying = false;
    for (Actor* actor : cars) {
        auto* car = dynamic_cast<CarBase*>(actor);
        if (!car) continue;
        // Before the finish a rival stops dead while the player's car rolls out from where it is.
        // After it all roll out from the line: on a track of 1000 m the player's car is given 1000
        // and 41, a rival 1000 and 20 to 30.
        if (immediatelyStop || (!car->isHost && !isEnd)) {
            car->drive = false;
        } else {
            car->DelayStopDrive(car->isHost ? hostRollOut : Random::range(leastRivalRollOut, mostRivalRollOut),
                                isEnd ? totalLength : car->object().position().z);
        }
    }
}

void LevelRuntime::GameEnd(bool changeCamera, bool immediatelyStop) {
    // Must come before `StopDrive`, which picks the roll-out by it. The event goes out last, when
    // listeners find the run already ended.
    isEnd = true;
    gameProgress = 1;
    StopDrive(immediatelyStop);
    if (changeCamera) {
        FollowCamera::Singleton()->ChangeToEndView(totalLength);
        if (sceneLightTrans) Tweens::rotate(*sceneLightTrans, finishLightAngles, 0.5f);
    }
    EventDispatcher::Singleton().DispatchEvent(EventID::GameEnd);
}

void LevelRuntime::onLateUpdate() {
    // A car that died in this frame stays until its end, and must not cross the line as well.
    if (isPlaying && player()) advanceRun();
    sampleCurve();
    // `advanceRun` may just have ended the race; the rank then stays that of the frame before.
    if (isEnd) return;
    UpdateRank();
    giveRivalsEnergy();
    // Without a car the last values stay, and `Rebirth` reads energy and robot form from them.
    if (!host) return;
    statistics.hostRank = host->rank();
    statistics.hostEnergyBeforeDead = host->energy();
    statistics.lastHostIsRobot = host->isRobot;
}

void LevelRuntime::advanceRun() {
    const float hostZ = host->object().localPosition().z;
    // Taken each frame while the player lives, so after a death it still tells `findRebirthSpot`
    // where to start.
    statistics.lastHostPos = host->object().position();
    dropOneProp(hostZ);
    activateOneProp(hostZ);
    // A boss run does not end by distance, and its progress stays untouched here.
    if (!isEnd && levelCfg->type() != LevelType::BOSS) {
        gameProgress = hostZ / totalLength;
        if (gameProgress >= 1) GameEnd(true, false);
    }
    // Still runs in the frame that crosses the line, so its time and mileage count. Mileage is
    // clamped because the car may be past the line or behind the start.
    layTrackAhead(hostZ);
    statistics.passUseTime += Time::delta();
    statistics.hostMileage = clamp01(statistics.lastHostPos.z / totalLength);
    EventDispatcher::Singleton().DispatchEvent(EventID::HostMileageChange);
}

}  // namespace ironlane
