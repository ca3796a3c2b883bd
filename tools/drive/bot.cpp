/*
 * Drives the player's car by dragging one finger across the screen. On every fourth step of play,
 * `look` rebuilds the sightings from the live level, and the lanes are then scored against them to
 * choose `chosenLane`. Each step of play also moves the finger a limited way toward that lane. The
 * speed of a thing is worked out from its place at the previous look, which `lastSeen` keeps. An
 * empty `finger` means that nothing is held down, and the next step in a live level presses anew.
 */
#include "drive/bot.h"

#include "battle/bosses/boss_bullets.h"
#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "battle/level/road.h"
#include "battle/props/map_props_auto_run.h"
#include "battle/props/props_dead.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_time.h"

namespace ironlane::drive {
namespace {

constexpr int framesPerLook = 4;
constexpr float horizon = 1.7f;        ///< Seconds that it looks ahead.
constexpr float carReach = 1.3f;       ///< Half a car's width, and a little room.
constexpr float laneStep = 0.25f;      ///< Metres between the lanes that it weighs.
constexpr float swerveSpeed = 16;      ///< Metres a second that it counts on moving sideways.
constexpr float metresPerScreen = 19;  ///< Of steering, for a drag across the screen.
constexpr float fingerSpeed = 0.025f;  ///< Screens a frame.
constexpr float fingerHeight = 0.42f;  ///< From the bottom: clear of every button.
constexpr float deadly = -100, harmful = -25, inTheWay = -5;

Vector2 screenPoint(float across) {
    return Vector2(across, fingerHeight) * Vector2(device().screenWidth, device().screenHeight);
}

float halfWidthOf(const SceneObject& thing) {
    const auto* box = thing.component<BoxCollider>();
    return box ? box->size().x * thing.worldScale().x / 2 : 1.2f;
}

float worthOfProp(const MapProps& prop) {
    // Tested before the type, so a prop that runs by itself is harmful whatever `type()` says. A
    // worth of 0 makes `look` pass the prop over.
    if (dynamic_cast<const MapPropsAutoRun*>(&prop)) return harmful;
    switch (prop.type()) {
    case MapPropsType::Dead: return deadly;
    case MapPropsType::Vehicle: return inTheWay;
    case MapPropsType::Accelerator: return 2;
    case MapPropsType::Energy:
    case MapPropsType::Diamond: return 1;
    default: return 0;
    }
}

}  // namespace

void Bot::release() {
    if (finger) Input::lift();
    finger.reset();
}

void Bot::step() {
    const LevelRuntime* level = LevelRuntime::Singleton();
    if (!level || !level->host || level->isEnd) return release();
    const CarBase& car = *level->host;
    // The press lands under the car: at x = 1.9 it is at 0.5 + 1.9 / 19 = 0.6 of the width. It
    // comes before the test of `isPlaying`, so until play starts the steps press and lift in turn,
    // which amounts to tapping.
    if (!finger) return Input::press(screenPoint(finger.emplace(0.5f + car.object().position().x / metresPerScreen)));
    if (!level->isPlaying) return release();

    if (--framesToNextLook <= 0) {
        framesToNextLook = framesPerLook;
        look(car);
        const float carX = car.object().position().x;
        float best = chosenLane;
        // Rounded to a whole number of steps, so that the middle lane, 0, is among those weighed.
        // A half-width of 3.6 would start at -3.5.
        const float leftmost = -std::floor(Road::halfWidth / laneStep) * laneStep;
        for (float lane = leftmost; lane <= Road::halfWidth; lane += laneStep) {
            if (worthOf(lane, carX) > worthOf(best, carX)) best = lane;
        }
        chosenLane = best;
    }
    steerToward(chosenLane, car);
}

void Bot::look(const CarBase& car) {
    LevelRuntime& level = *LevelRuntime::Singleton();
    sightings.clear();
    // Entries of things that are gone are dropped, or the map would grow for as long as the bot
    // plays.
    std::erase_if(lastSeen, [](const auto& entry) { return !entry.first.isAlive(); });
    for (SceneObject* placed : level.mapPropsRoot().children()) {
        if (!placed->isActive() || std::abs(placed->position().z - car.object().position().z) > 120) continue;
        for (const MapProps* prop : placed->componentsInChildren<MapProps>()) {
            const float worth = worthOfProp(*prop);
            if (worth != 0)
                lookAt(prop->object(), worth < 0 ? halfWidthOf(prop->object()) + carReach : 0.9f, worth, car);
        }
    }
    if (level.levelType == GameLevelType::Boss) {
        for (const BossBullet* bullet : level.object().componentsInChildren<BossBullet>(false)) {
            lookAt(bullet->object(), halfWidthOf(bullet->object()) + carReach, harmful, car);
        }
    }
    // Set last, because `lookAt` needs the time of the look before to turn a change of place into
    // a speed.
    lastLook = Time::now();
}

void Bot::lookAt(SceneObject& thing, float halfWidth, float worth, const CarBase& car) {
    const Vector3 position = thing.position();
    const auto elapsed = static_cast<float>(Time::now() - lastLook);
    const auto [seen, isNew] = lastSeen.try_emplace(thing.id(), position);
    // A thing seen for the first time counts as standing still. So does everything when game time
    // has not moved, which would otherwise divide by zero.
    const Vector3 velocity = isNew || elapsed <= 0 ? Vector3() : (position - seen->second) / elapsed;
    seen->second = position;

    const auto* box = thing.component<BoxCollider>();
    const float halfLength = 2.5f + (box ? box->size().z * thing.worldScale().z / 2 : 2);
    const float ahead = (box ? thing.pointToWorld(box->centre()) : position).z - car.object().position().z;
    // With a half-length of 4.5, a still thing 34.5 ahead of a car at 30 metres a second is (34.5
    // - 4.5) / 30 = 1 second away. The floor of 8 keeps the divisor positive when the thing is as
    // fast as the car or faster.
    const float seconds = std::max(ahead - halfLength, 0.0f) / std::max(car.rigbody->velocity().z - velocity.z, 8.0f);
    // A hazard counts until it is half its length behind, since the car may still swerve into its
    // side. A bonus is dropped as soon as it is behind.
    if (ahead < (worth < 0 ? -halfLength : 0) || seconds > horizon) return;
    // What moves across the road may turn, so it gets a wider berth.
    const float drift = clamp(velocity.x * seconds, -6, 6);
    sightings.push_back({clamp(position.x + drift, -6, 6), halfWidth + std::abs(velocity.x) * 0.12f, seconds, worth});
}

float Bot::worthOf(float lane, float carX) const {
    // Staying put outweighs the pull to the middle: a lane one metre nearer the middle gains 0.02
    // and loses 0.03, so an empty road causes no steering.
    float total = -0.02f * std::abs(lane) - 0.03f * std::abs(lane - chosenLane);
    for (const Sighting& sighting : sightings) {
        // How far sideways the car can get in the time left: 8 metres in 0.4 seconds. The gap is
        // then measured from where the car would really be, in half-widths of the thing, and below
        // 1 they touch.
        const float reach = swerveSpeed * (sighting.seconds + 0.1f);
        const float gap = std::abs(carX + clamp(lane - carX, -reach, reach) - sighting.x) / sighting.halfWidth;
        // Even a lane that cannot clear a hazard in time is better the further out it lies.
        const float share = gap < 1 ? 1 - 0.3f * gap : sighting.worth < 0 ? 0.02f * clamp01(1.4f - gap) : 0;
        // Near things weigh more: a harmful one met head-on costs 25 when it is 0.7 seconds away,
        // and about 83 when it is 0.
        total += sighting.worth * share / (0.3f + sighting.seconds);
    }
    return total;
}

// The finger moves by the error in the car's target, not in its position. A lane 1.9 metres off
// asks for 0.1 of the screen, of which one step grants 0.025.
void Bot::steerToward(float lane, const CarBase& car) {
    *finger += clamp((lane - car.targetX()) / metresPerScreen, -fingerSpeed, fingerSpeed);
    // Knocks move the target without the finger, which can then run out of screen.
    std::abs(*finger - 0.5f) > 0.48f ? release() : Input::move(screenPoint(*finger));
}

}  // namespace ironlane::drive
