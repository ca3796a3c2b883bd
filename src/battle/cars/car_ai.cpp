#include "battle/cars/car_ai.h"

#include "battle/cars/car_player.h"
#include "battle/cars/impact.h"
#include "battle/level/level_runtime.h"
#include "framework/utils.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

constexpr Vector3 approachBox{0.3f, 3, 10};  ///< Half of the box that looks for the player alongside.
constexpr float leastRoom = 1;               ///< Metres beside it below which it gives up a move.
constexpr float innerLane = 3;               ///< Where it returns to from the edge.

Vector3 side(bool left) {
    return left ? Axis::left : Axis::right;
}

/// 0..1: grows over the first half second of a move, and as the distance closes.
float urgency(float holdTime, float distance, float range) {
    return clamp01(2 * holdTime) * std::max(0.3f, range - distance) / range;
}

}  // namespace

void CarAI::Init() {
    castForwardMask = Utils::NameToLayer(aiCfg->hideLayer());
    castXMask = Utils::NameToLayer({"CarBody", "Boundary", "Acceleration"});
    castXBoundaryMask = castApproachMask = Utils::NameToLayer({"CarBody"});
    setTargetX(object().position().x);
    CarBase::Init();
}

void CarAI::SetAttribute(int level) {
    CarBase::SetAttribute(level);
    if (const LevelRuntime* run = LevelRuntime::Singleton()) maxPursuitPos = 0.9f * run->totalLength;
}

int CarAI::GetWeaponLevel(int /*weaponId*/) const {
    return aiCfg->weaponLevel();
}

void CarAI::Play() {
    CarBase::Play();
    const CarPlayer* player = LevelRuntime::player();
    if (waitDistanceOffset < 1 && player) waitDistanceOffset = object().position().z - player->object().position().z;
}

void CarAI::onUpdate() {
    if (!isPlaying || dead) return;
    CarBase::onUpdate();
    const CarPlayer* player = LevelRuntime::player();
    if (!player) return;
    const Vector3 playerAt = player->object().position();
    drive = object().position().z - playerAt.z <= aiCfg->waitingDistance() + waitDistanceOffset;
    if (drive) setMaxRPM(player->maxRPM() * paceAgainst(playerAt));
}

float CarAI::paceAgainst(Vector3 playerAt) const {
    constexpr float stiffness = 1.33f;  // The band is taut before its full length.
    if (playerAt.z >= maxPursuitPos) return aiCfg->speedScale();
    const Vector3 offset = object().position() - playerAt;
    const float lead = offset.z, gap = std::abs(lead);
    if (gap < aiCfg->nearPursuitDistance() && std::abs(offset.x) < aiCfg->pursuitWidth()) {
        const float slack = lead < 0 ? 0 : 1;
        const float scale = lead > 0 ? aiCfg->idlingScale() : aiCfg->sprintScale();
        return lerp(1, scale, (gap - slack) * stiffness / aiCfg->nearPursuitDistance());
    }
    if (lead < 0 && gap < aiCfg->backPursuitDistance())
        return lerp(1, aiCfg->sprintScale(), gap * stiffness / aiCfg->backPursuitDistance());
    return aiCfg->speedScale();
}

float CarAI::radar(Vector3 direction, LayerMask mask) const {
    CastHit hit;
    if (!BoxCast(direction, hit, aiCfg->radarCastDistance(), mask)) return nothingInRange;
    return dot(hit.point - object().position(), direction);
}

float CarAI::approachDistance(bool left) const {
    CastHit hit;
    if (!BoxCast(side(left), approachBox, hit, aiCfg->radarCastDistance(), castApproachMask)) return nothingInRange;
    if (!hit.collider->object().componentInParents<CarPlayer>()) return nothingInRange;
    return dot(hit.point - object().position(), side(left));
}

float CarAI::forwardHitDistance() const {
    return radar(Axis::forward, castForwardMask);
}

float CarAI::turnDistance(bool left) const {
    return radar(side(left), castXMask);
}

float CarAI::carDistance(bool left) const {
    return radar(side(left), castXBoundaryMask);
}

void CarAI::UpdateState() {
    CarBase::UpdateState();
    switch (state()) {
    case CarState::Normal: return updateNormal();
    case CarState::Approaching: return updateApproaching();
    case CarState::Aligning: return updateAligning();
    case CarState::Turning: return updateTurning();
    case CarState::OutOfControl:
    case CarState::Dead: return;
    }
}

void CarAI::updateNormal() {
    const float x = object().position().x;
    setTargetX(lerp(targetX(), x, stateHoldTime));
    for (bool left : {true, false}) {
        if (stateHoldTime <= 0.5f || approachDistance(left) >= aiCfg->approachDistance()) continue;
        isApproachLeft = left;
        return ToApproaching();
    }
    if (forwardHitDistance() < aiCfg->radarCastDistance()) {
        const float leftRoom = turnDistance(true), rightRoom = turnDistance(false);
        if (std::max(leftRoom, rightRoom) <= leastRoom || std::min(carDistance(true), carDistance(false)) <= 10) return;
        isTurnLeft = leftRoom > rightRoom;
        ToTurning();
    } else if (std::abs(x) > 3.5f) {
        isTurnLeft = x > 0;
        if (turnDistance(isTurnLeft) > 1.5f) ToAligning();
    }
}

void CarAI::updateApproaching() {
    const float distance = approachDistance(isApproachLeft);
    if (distance >= aiCfg->approachDistance() || distance < leastRoom) return ToRunning();
    const float lunge = urgency(stateHoldTime, distance, aiCfg->approachDistance()) * aiCfg->approachSpeed();
    setTargetX(lerp(targetX(), object().position().x + side(isApproachLeft).x * lunge, 8 * Time::delta()));
}

void CarAI::updateAligning() {
    if (std::abs(object().position().x) <= innerLane || forwardHitDistance() <= aiCfg->radarCastDistance())
        return ToRunning();
    setTargetX(lerp(targetX(), isTurnLeft ? innerLane : -innerLane, 5 * Time::delta()));
    if (turnDistance(isTurnLeft) < leastRoom) ToRunning();
}

void CarAI::updateTurning() {
    const float distance = forwardHitDistance();
    if (distance >= aiCfg->radarCastDistance() || turnDistance(isTurnLeft) < leastRoom) return ToRunning();
    const float swerve = 5 * urgency(stateHoldTime, distance, aiCfg->radarCastDistance());
    setTargetX(object().position().x + side(isTurnLeft).x * swerve);
}

void CarAI::onCollisionEnter(const Collision& collision) {
    auto* other = collision.object.component<CarAI>();
    if (dead || !other) return;
    const Impact impact(collision);
    impact.knock(*other);
    if (impact.strength > 10) impact.deflect(*this);
    impact.showSparks();
}

}  // namespace ironlane
