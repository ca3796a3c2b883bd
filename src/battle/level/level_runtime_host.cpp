/*
 * Builds the player's car, records its figures and brings it back after a death. `CreateHost`
 * without arguments clears the old car away and picks the next one's id; the overload makes it
 * from its configuration and sets its levels. `Rebirth` goes through the same path, then moves the
 * new car to a clear stretch of road and gives it the energy and form that the level noted before
 * the death.
 */
#include "battle/battle_messages.h"
#include "battle/camera/follow_camera.h"
#include "battle/cars/car_player.h"
#include "battle/cars/car_props.h"
#include "battle/level/level_runtime.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "framework/names/layers.h"
#include "framework/res_helper.h"
#include "framework/ui/ui_manager.h"
#include "framework/utils.h"
#include "platform/physics/casts.h"

namespace ironlane {
namespace {

constexpr int topLevel = -1;
constexpr float leastEnergyForARobot = 2;

constexpr float searchHeight = 20;
constexpr float firstSearchDistance = 40;
constexpr float searchStep = 30;
// The last try lies 40 + 60 * 30 = 1840 m from where the car died.
constexpr int searchTries = 61;
// Full size 8 by 30 m. The length equals `searchStep`, so successive tries join without a gap.
constexpr Vector3 clearStretch{4, 0.1f, 15};  ///< Half sizes.
constexpr Vector3 carFootprint{2.2f, 0.1f, 3};

}  // namespace

void LevelRuntime::CreateHost() {
    if (host && host->particleTraceNode) host->particleTraceNode->destroy();
    // The old car goes before anything can fail, so a failed call leaves no player's car behind.
    if (host) host->object().destroyNow();
    if (!sceneConfig) return;
    const bool isBossRun = levelType == GameLevelType::Boss;
    const bool isTryOut = !isBossRun && tryOutCarId != 0;
    // A boss run ignores the try-out car, which otherwise goes before the selected one.
    const int id = isBossRun ? Archive::GetBossHostCarId() : isTryOut ? tryOutCarId : Archive::GetCurSelectCarId();
    CarPlayer* car = CreateHost(*configs().CarSet.GetItem(id), isTryOut);
    if (!car) return;
    // Overrides the level that the overload has just set from the archive, for a boss car that the
    // player does not own.
    if (isBossRun && !Archive::HaveCar(id)) car->SetAttribute(Tuning::BossTrialCarLevel());
    car->object().setPosition({});
    FollowCamera::Singleton()->SetTarget(car);
    UpdateHostCarData();
}

CarPlayer* LevelRuntime::CreateHost(const CarItem& cfg, bool fullLevel) {
    SceneObject* model = ResHelper::Instantiate(cfg.templatePath(), &object());
    if (!model) return nullptr;
    auto& car = model->addComponent<CarPlayer>();
    car.cfg = &cfg;
    car.isHost = true;
    AddCar(car);
    // The archive's levels are one lower than the car's: a stored 0 becomes level 1.
    car.SetAttribute(fullLevel ? topLevel : Archive::GetCarLevel(cfg.id()) + 1);
    car.SetGaiLiangAttribute(Archive::GetCarGaiLiangLevel(cfg.id()) + 1);
    ResHelper::Instantiate(hpBarPath, model);
    car.Init();
    car.tireTraceName = "TireTrace";
    return &car;
}

void LevelRuntime::CreateTryOutCar(int id) {
    tryOutCarId = id;
    CreateHost();
}

void LevelRuntime::UpdateHostCarData() {
    if (!host) return;
    statistics.hostId = host->cfg->id();
    statistics.hostLevel = host->GetCarLevel();
    statistics.carPower = toInt(host->GetPowerValue());
    const IntList& weapons = host->cfg->weaponIds();
    for (std::size_t index = 0; index < statistics.hostWeaponLevels.size(); ++index) {
        // Slots beyond the car's weapons are set to 0, so no level of an earlier car remains in
        // them.
        statistics.hostWeaponLevels[index] = index < weapons.size() ? host->GetWeaponLevel(weapons[index]) : 0;
    }
}

Vector3 LevelRuntime::findRebirthSpot() const {
    const LayerMask solid =
        LayerBit::Road | LayerBit::Obstacle | LayerBit::ShouLei | LayerBit::CarBody | LayerBit::Acceleration;
    const auto isRoad = [road = Layer::Road](const CastHit& hit) { return hit.collider->object().layer() == road; };
    const float direction = levelCfg->rebirthForward() ? 1 : -1;
    // Starts 20 m up and 40 m away: for a death at 500 m the first try is at 540 m, or at 460 m
    // when searching backwards.
    Vector3 above{0, searchHeight, statistics.lastHostPos.z + firstSearchDistance * direction};
    for (int attempt = 0; attempt < searchTries; ++attempt, above.z += searchStep * direction) {
        const auto hits = Physics::castBoxAll(above, clearStretch, Axis::down, 2 * searchHeight, solid);
        // No hit at all means a gap in the track, and a single hit off the road layer means that
        // something stands there; either moves the search on.
        if (hits.empty() || !std::ranges::all_of(hits, isRoad)) continue;
        // The second, car-sized cast finds the height of the ground; the car is then set 0.1 m
        // above it, in the middle of the track.
        if (const auto ground = Physics::castBox(above, carFootprint, Axis::down, 3 * searchHeight, solid))
            return {0, ground->point.y + 0.1f, ground->point.z};
    }
    return above;
}

void LevelRuntime::Rebirth() {
    Log::error("Rebirth 1");
    ++statistics.rebirthCount;
    ClearDeadModel();
    CreateHost();
    if (!host) return;
    const Vector3 spot = findRebirthSpot();
    // A backward search can pass the start: a death at 30 m gives -10 m on the first try, and the
    // car then stands at the start.
    host->object().setPosition(spot.z > 0 ? spot : Vector3(0, 0.1f, 0));
    host->playAccelerate = true;
    host->setEnergy(statistics.hostEnergyBeforeDead);
    // Exactly 2 is not enough: the car then comes back in its driving form.
    if (statistics.lastHostIsRobot && statistics.hostEnergyBeforeDead > leastEnergyForARobot)
        host->TransformToRobotDirect();
    UIManager::Singleton().OpenWithMsg(BattleMessage::Window, UILayer::HUD1, BattleMessage::WaitForTouch);
}

}  // namespace ironlane
