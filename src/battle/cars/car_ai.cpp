#include "battle/cars/car_ai.h"

#include "battle/cars/car_player.h"
#include "battle/cars/impact.h"
#include "battle/level/level_runtime.h"
#include "framework/names/layers.h"
#include "framework/utils.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

constexpr Vector3 approachBox{0.3f, 3, 10};  ///< Half of the box that looks for the player alongside.
constexpr float leastRoom = 1;               ///< Metres beside it below which it gives up a move.
constexpr float innerLane = 3;               ///< Where it returns to from the edge.
constexpr float outerLane = 3.5f;            ///< Metres from the middle beyond which it heads back in,
constexpr float leastAlignRoom = 1.5f;       ///< when it has this many metres of room on that side.
constexpr float leastHoldBeforeRam = 0.5f;   ///< Seconds that it keeps to its lane before it rams.
constexpr float leastCarGap = 10;            ///< Metres to a car beside it within which it does not swerve.
constexpr float widestSwerve = 5;            ///< Metres to the side that it aims for around something ahead.
constexpr float ramRate = 8;                 ///< Share of the way to its ramming target that it closes each second.
constexpr float alignRate = 5;               ///< Share of the way to the inner lane that it closes each second.
constexpr float rivalBumpStrength = 10;      ///< Of an impact with a rival, from which it is turned away.
constexpr float pursuitEnd = 0.9f;           ///< Share of the track past which the rubber band lets go.
constexpr float leastLead = 1;               ///< Metres of wait offset below which it is taken from the start.

Vector3 side(bool left) {
    return left ? Axis::left : Axis::right;
}

/// 0..1: grows over the first half second of a move, and as the distance closes.
float urgency(float holdTime, float distance, float range) {
    constexpr float rampUp = 2;           // Per second.
    constexpr float leastUrgency = 0.3f;  // Times the range.
    return clamp01(rampUp * holdTime) * std::max(leastUrgency, range - distance) / range;
}

}  // namespace

void CarAI::Init() {
    castForwardMask = Utils::NameToLayer(aiCfg->hideLayer());
    castXMask = LayerBit::CarBody | LayerBit::Boundary | LayerBit::Acceleration;
    castXBoundaryMask = castApproachMask = LayerBit::CarBody;
    setTargetX(object().position().x);
    CarBase::Init();
}

void CarAI::SetAttribute(int level) {
    CarBase::SetAttribute(level);
    if (const LevelRuntime* run = LevelRuntime::Singleton()) maxPursuitPos = pursuitEnd * run->totalLength;
}

int CarAI::GetWeaponLevel(int /*weaponId*/) const {
    return aiCfg->weaponLevel();
}

void CarAI::Play() {
    CarBase::Play();
    const CarPlayer* player = LevelRuntime::player();
    if (waitDistanceOffset < leastLead && player)
        waitDistanceOffset = object().position().z - player->object().position().z;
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
    constexpr float leadSlack = 1;  // Metres that a car level with the player or ahead may lead before it eases off.
    if (playerAt.z >= maxPursuitPos) return aiCfg->speedScale();
    const Vector3 offset = object().position() - playerAt;
    const float lead = offset.z, gap = std::abs(lead);
    if (gap < aiCfg->nearPursuitDistance() && std::abs(offset.x) < aiCfg->pursuitWidth()) {
        const float slack = lead < 0 ? 0 : leadSlack;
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
        if (stateHoldTime <= leastHoldBeforeRam || approachDistance(left) >= aiCfg->approachDistance()) continue;
        isApproachLeft = left;
        return ToApproaching();
    }
    if (forwardHitDistance() < aiCfg->radarCastDistance()) {
        const float leftRoom = turnDistance(true), rightRoom = turnDistance(false);
        if (std::max(leftRoom, rightRoom) <= leastRoom ||
            std::min(carDistance(true), carDistance(false)) <= leastCarGap)
            return;
        isTurnLeft = leftRoom > rightRoom;
        ToTurning();
    } else if (std::abs(x) > outerLane) {
        isTurnLeft = x > 0;
        if (turnDistance(isTurnLeft) > leastAlignRoom) ToAligning();
    }
}

void CarAI::updateApproaching() {
    const float distance = approachDistance(isApproachLeft);
    if (distance >= aiCfg->approachDistance() || distance < leastRoom) return ToRunning();
    const float lunge = urgency(stateHoldTime, distance, aiCfg->approachDistance()) * aiCfg->approachSpeed();
    setTargetX(lerp(targetX(), object().position().x + side(isApproachLeft).x * lunge, ramRate * Time::delta()));
}

void CarAI::updateAligning() {
    if (std::abs(object().position().x) <= innerLane || forwardHitDistance() <= aiCfg->radarCastDistance())
        return ToRunning();
    setTargetX(lerp(targetX(), isTurnLeft ? innerLane : -innerLane, alignRate * Time::delta()));
    if (turnDistance(isTurnLeft) < leastRoom) ToRunning();
}

void CarAI::updateTurning() {
    const float distance = forwardHitDistance();
    if (distance >= aiCfg->radarCastDistance() || turnDistance(isTurnLeft) < leastRoom) return ToRunning();
    const float swerve = widestSwerve * urgency(stateHoldTime, distance, aiCfg->radarCastDistance());
    setTargetX(object().position().x + side(isTurnLeft).x * swerve);
}

void CarAI::onCollisionEnter(const Collision& collision) {
    auto* other = collision.object.component<CarAI>();
    if (dead || !other) return;
    const Impact impact(collision);
    impact.knock(*other);
    if (impact.strength > rivalBumpStrength) impact.deflect(*this);
    impact.showSparks();
}

}  // namespace ironlane
