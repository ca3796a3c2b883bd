/*
 * Brings rivals into the run and keeps the list of cars that ranking, targeting and energy bonuses
 * work on. Starting rivals and those that catch up later are both built by CreateAICar, which
 * registers them through AddCar; only the starting ones join the ranking. AddCar and RemoveCar
 * also maintain the host reference, on which the catch-up check depends. Entries of the list can
 * turn null, and UpdateRank sweeps those out before it counts.
 */
#include "battle/bosses/boss.h"
#include "battle/cars/car_ai.h"
#include "battle/cars/car_player.h"
#include "battle/cars/car_props.h"
#include "battle/level/level_runtime.h"
#include "battle/level/road.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "platform/math/random.h"
#include "platform/physics/rigid_body.h"

namespace ironlane {
namespace {

constexpr float catchUpEnd = 0.8f;       ///< Share of the track.
constexpr float catchUpDropHeight = 10;  ///< Metres.
constexpr float catchUpSpread = 5;       ///< Metres either side of the middle where a catch-up rival drops.
constexpr int leastCatchUpLead = 30, mostCatchUpLead = 100;       ///< Metres of lead that it may take before it waits.
constexpr float leastCatchUpRush = 1.3f, mostCatchUpRush = 1.6f;  ///< Times the player's forward speed.
constexpr int percentPerEnergyBonus = 5;
constexpr float energyBonus = 10;

}  // namespace

void LevelRuntime::createStartingRivals() {
    ObjectTimers::loopCall(
        this, Tuning::CatchUpInterval(), [this] { return CheckCreateOtherAiCar(); }, false);
    for (std::size_t index = 0; index < levelCfg->aiCars().size(); ++index) {
        // Start points collected by placeProps are used first, so props must be placed before this
        // runs. The index counts all rivals: with two start points, the third rival stands two
        // offsets beyond the grid's base z.
        const Vector3 position = index < aiInitPos.size() ? aiInitPos[index]
                                                          : Vector3(Road::laneSpacing * Random::range(-1, 2), 0,
                                                                    aiGenerateGridHeight + aiGenerateOffsetZ * index);
        CreateAICar(levelCfg->aiCars()[index], position, true);
    }
}

CarBase* LevelRuntime::CreateAICar(int cfgId, Vector3 initPos, bool joinRank) {
    const CarAIItem* rival = configs().CarAISet.GetItem(cfgId);
    const CarItem* row = rival ? configs().CarSet.GetItem(rival->carId()) : nullptr;
    SceneObject* model = row ? ResHelper::Instantiate(row->templatePath(), &object()) : nullptr;
    // An unknown rival, a missing car row or a template that yields no object all end here, before
    // anything is registered. Callers that use the car must check for null.
    if (!model) return nullptr;
    auto& car = model->addComponent<CarAI>();
    model->setPosition(initPos);
    car.cfg = row;
    car.aiCfg = rival;
    car.joinRank = joinRank;
    ResHelper::Instantiate(hpBarPath, model);
    if (joinRank) ResHelper::Instantiate(rankBarPath, model);
    const int levelsBeyond = Archive::TotalPassLevelCount() - Tuning::RivalsLevelUpLevel();
    // Past the threshold, the player's progress replaces the rival's own level: 12 levels passed
    // against a threshold of 10 gives level 3, while exactly 10 still gives the configured level.
    car.SetAttribute(levelsBeyond > 0 ? levelsBeyond + 1 : rival->level());
    car.SetGaiLiangAttribute(rival->remouldLevel());
    car.Init();
    AddCar(car);
    return &car;
}

bool LevelRuntime::CheckCreateOtherAiCar() {
    const float mileage = statistics.hostMileage;
    // True means that a rival may still come later; false, that none is left to send or that
    // creating one failed. The host is tested here because the lines below dereference it.
    if (isEnd || !isPlaying || !host || mileage < Tuning::CatchUpStart() || mileage > catchUpEnd) return true;
    // A level without rivals has none to send: picking from its empty list would crash.
    if (otherAiCarCount >= levelCfg->otherAINum() || levelCfg->aiCars().empty()) return false;
    // A host that is not a robot must be leading before a rival is sent after it; a robot host
    // gets one at any rank.
    if (!host->isRobot && host->rank() != 1) return true;

    const int id = Random::pick(levelCfg->aiCars());
    // Behind the host and above the road: with the host at z 500 and a distance of 60, it drops at
    // z 440 from a height of 10.
    const Vector3 position{Random::range(-catchUpSpread, catchUpSpread), catchUpDropHeight,
                           host->object().localPosition().z - Tuning::CatchUpDistance()};
    // The cast holds because CreateAICar returns either null or the CarAI it has just added.
    auto* car = static_cast<CarAI*>(CreateAICar(id, position, false));
    if (!car) return false;
    car->waitDistanceOffset = static_cast<float>(Random::range(leastCatchUpLead, mostCatchUpLead));
    car->Play();
    // Keeps the host's sideways speed, drops the vertical part and exceeds the forward one: 40 m/s
    // becomes 52 to 64.
    car->rigbody->setVelocity(host->rigbody->velocity() *
                              Vector3(1, 0, Random::range(leastCatchUpRush, mostCatchUpRush)));
    ++otherAiCarCount;
    return true;
}

void LevelRuntime::AddCar(Actor& car) {
    cars.emplace_back(car);
    if (auto* playersCar = dynamic_cast<CarPlayer*>(&car)) host = playersCar;
}

void LevelRuntime::RemoveCar(Actor& car) {
    const bool isOpponent = dynamic_cast<CarAI*>(&car) || dynamic_cast<Boss*>(&car);
    // Counts only if the car was really in the list, so removing it twice adds one.
    if (std::erase(cars, &car) > 0 && isOpponent) ++statistics.killAICount;
    if (host.get() == &car) host = nullptr;
}

Actor* LevelRuntime::GetFrontNearAiCar(Vector3 pos, float distance, float angleRange) const {
    Actor* nearest = nullptr;
    for (Actor* car : cars) {
        if (!car || car->isHost || car->IsDead()) continue;
        const Vector3 toCar = car->object().position() - pos;
        // The angle is the full width of the cone around the world's forward axis: 60 accepts less
        // than 30 degrees to either side. The distance shrinks with each hit, so later cars must
        // be at least as near.
        if (length(toCar) > distance || angleBetween(Axis::forward, toCar) >= angleRange / 2) continue;
        nearest = car;
        distance = length(toCar);
    }
    return nearest;
}

void LevelRuntime::UpdateRank() {
    // Must come first, since the loops below dereference every entry.
    std::erase(cars, nullptr);
    // Zero stands for not yet counted, so the total is fixed by the first call that finds cars.
    if (statistics.totalCarCount == 0) statistics.totalCarCount = static_cast<int>(cars.size());
    // Walks a copy, so that a change to the list during setRank cannot invalidate this loop.
    for (Actor* car : std::vector(cars)) {
        const auto isAhead = [z = car->object().position().z](const Actor* other) {
            return other->joinRank && other->object().position().z > z;
        };
        // Cars level with each other share a rank: z 120, 100 and 100 give 1, 2 and 2. A car
        // outside the ranking gets a number too, but pushes nobody down.
        car->setRank(1 + static_cast<int>(std::ranges::count_if(cars, isAhead)));
    }
}

void LevelRuntime::giveRivalsEnergy() {
    // Whole steps of 5 percent: a mileage of 0.5 gives 50 / 5 = 10. Jumping several steps at once
    // still pays a single bonus.
    const int step = toInt(statistics.hostMileage * 100) / percentPerEnergyBonus;
    if (step <= curAiAutoEnergyCount) return;
    curAiAutoEnergyCount = step;
    for (Actor* car : cars) {
        // Each living rival draws its own chance.
        if (!car->isHost && !car->IsDead() && Random::range(0, 100) >= 50) car->setEnergy(car->energy() + energyBonus);
    }
}

}  // namespace ironlane
