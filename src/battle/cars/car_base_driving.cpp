#include <utility>

#include "battle/cars/car_base.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "platform/anim/animator.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

constexpr float leastSteeringSpeed = 16;    ///< Metres a second that a driving car steers as if it had, however slow.
constexpr float leastLateralSpeed = 0.01f;  ///< Metres a second; slower sideways is standing still.
constexpr float longestKnock = 0.4f;        ///< Seconds.
constexpr float rivalTargetRate = 15;       ///< Share of the way to a clamped target that a rival's closes each second.

// The body leans into a turn: it yaws by the sideways speed and rolls against it.
constexpr float yawPerLateralSpeed = 1;        ///< Degrees for each metre a second sideways.
constexpr float rollPerLateralSpeed = -0.12f;  ///< Degrees for each metre a second sideways, times the row's yaw feel.
constexpr float leanRate = 25;                 ///< Share of the way to the lean that the body turns each second.

// Boost pads that a player's car keeps clear of when it steers.
constexpr float padScanDistance = 10;     ///< Metres to each side.
constexpr float padScanHalfWidth = 0.1f;  ///< Metres.

// A knocked car.
constexpr float uprightRate = 10;        ///< Share of its lean that the body loses each second.
constexpr float bounceDamping = 20;      ///< Each frame keeps this times the frame's seconds of its vertical speed,
constexpr float mostBounceKept = 0.98f;  ///< but never more than this share.
constexpr float edgeMargin = 0.5f;       ///< Metres from the edge of the road at which it stops sliding outward,
constexpr float edgeBrakeRate = 5;       ///< losing this share of its sideways speed each second.

// The robot's animation.
constexpr float turnPerRollDegree = 0.1f;         ///< Turn value for each degree that the body rolls.
constexpr float boostPace = 1, drivePace = 0.3f;  ///< Speed values while boosting and while driving.
constexpr float boostPaceRate = 6,
                paceRate = 10;             ///< Share of the way to the pace that the speed value goes each second.
constexpr float leastRunningSpeed = 0.1f;  ///< Metres a second forward at which the legs run.
constexpr float risingHeight = 1, fallingHeight = 2.5f;  ///< Metres above the road for the jump states.

constexpr float landingHeight = 0.3f;  ///< Metres above the road within which a fall lands,
constexpr float landingSpeed = 5;      ///< when it falls faster than this many metres a second.

enum JumpState { OnGround, Rising, Falling };

}  // namespace

void CarBase::Play() {
    isPlaying = drive = true;
    rigbody->setKinematic(false);
    if (robotAnimator) {
        robotAnimator->setEnabled(true);
        robotAnimator->speed = 1;
    }
    setRobotAniIsRunValue(true);
    rigbody->setVelocity(saveKeepVel);
    if (std::exchange(playAccelerate, false)) StartAccelerate(boost.settings().accelerateDuration, Axis::up);
}

void CarBase::Stop(bool keepVel) {
    ObjectTimers::cancel(&object());
    isPlaying = drive = false;
    saveKeepVel = keepVel ? rigbody->velocity() : Vector3();
    rigbody->setKinematic(true);
    if (robotAnimator) robotAnimator->speed = 0;
    wheels().Brake();
}

void CarBase::onUpdate() {
    // A wreck lasts to the end of its frame, but its wheels are no longer its own.
    if (!isPlaying || dead) return;
    UpdateAccelerate(Time::delta());
    rollOut.Update(Time::delta());
    if (_state != CarState::OutOfControl) moveHorizontally();
    if (particleTraceNode) particleTraceNode->setPosition({0, 0, object().position().z});

    MapPropsAccelerator* pad = nullptr;
    if (Vector3 normal; wheels().IsInAcceleratorProps(pad, normal))
        StartAccelerate(boost.settings().accelerateDuration, normal);
    if (!isRobot && !carWheels->AllGround()) stabiliseInAir();
    if (_state != CarState::OutOfControl) wheels().AdjustRPM();
    wheels().PlayTireTrace(isHost && isDelayStop());
    UpdateState();

    const float height = AdjustY();
    wheels().SyncWheelModel(Time::delta(), true);
    if (isRobot) animateRobot(height);
    if (isHost && height < landingHeight && rigbody->velocity().y < -landingSpeed) ResHelper::PlaySound(Sound::Landing);
}

void CarBase::moveHorizontally() {
    minHorizontalOffsetFactor = lerp(minHorizontalOffsetFactor, drive ? leastSteeringSpeed : 0, Time::delta());
    Vector3 velocity = rigbody->velocity();
    const float speed = drive ? std::max(velocity.z, minHorizontalOffsetFactor) : velocity.z;
    velocity.x = speed * ClampTargetX();
    if (std::abs(velocity.x) < leastLateralSpeed) velocity.x = 0;
    rigbody->setVelocity(velocity);

    const Quat lean =
        fromEuler({0, velocity.x * yawPerLateralSpeed, velocity.x * rollPerLateralSpeed * attribute->yawSensitivity()});
    carTruck->setLocalRotation(slerp(carTruck->localRotation(), lean, leanRate * Time::delta()));
    bianshenFadeObj->setLocalRotation(carTruck->localRotation());
}

float CarBase::ClampTargetX() {
    const float onRoad = clamp(_targetX, -roadWidth, roadWidth);
    _targetX = isHost ? onRoad : lerp(_targetX, onRoad, rivalTargetRate * Time::delta());
    const float usable =
        isHost ? clamp(onRoad, RayCastAccelerationPoint(Axis::left), RayCastAccelerationPoint(Axis::right)) : _targetX;
    // The object is drawn a step behind the body; steering by it would overshoot.
    return clamp((usable - rigbody->position().x) * attribute->horizontalSensitivity(), -1, 1);
}

float CarBase::RayCastAccelerationPoint(Vector3 dir) const {
    CastHit hit;
    if (BoxCast(dir, {padScanHalfWidth, boxCastSize.y / 2, boxCastSize.z / 2}, hit, padScanDistance, accelerationMask))
        return hit.point.x - dir.x * boxCastSize.x;
    return std::copysign(roadWidth, dir.x);
}

bool CarBase::BoxCast(Vector3 direction, CastHit& hit, float distance, LayerMask layerMask) const {
    return BoxCast(direction, boxCastSize, hit, distance, layerMask);
}

bool CarBase::BoxCast(Vector3 direction, Vector3 castSize, CastHit& hit, float distance, LayerMask layerMask) const {
    const auto found = Physics::castBox(boxCastSizeTrans->position(), castSize, direction, distance, layerMask);
    hit = found.value_or(CastHit());
    return found.has_value();
}

void CarBase::animateRobot(float height) {
    const Vector3 velocity = rigbody->velocity();
    setRobotAniTurnValue(clamp(turnPerRollDegree * signedDegrees(carTruck->localEulerAngles().z), -1, 1));
    const float pace = isAccelerating() ? boostPace : drive && !idlingDrive ? drivePace : 0;
    setRobotAniSpeedValue(
        lerp(robotAniSpeedValue(), pace, (isAccelerating() ? boostPaceRate : paceRate) * Time::delta()));
    setRobotAniIsRunValue(drive || velocity.z > leastRunningSpeed);
    const JumpState jump = height > risingHeight && velocity.y > 0 ? Rising
                           : height > fallingHeight                ? Falling
                                                                   : OnGround;
    if (robotAnimator) robotAnimator->setInt(robotJumpStateId, jump);
}

void CarBase::setState(CarState value) {
    _state = value;
    stateHoldTime = 0;
}

void CarBase::OnOutControlEnter(float time) {
    outOfControlTime = std::min(std::max(outOfControlTime, time), longestKnock);
    setState(CarState::OutOfControl);
    wheels().ZeroTorque();
}

void CarBase::UpdateState() {
    stateHoldTime += Time::delta();
    if (_state != CarState::OutOfControl) return;
    carTruck->setLocalRotation(slerp(carTruck->localRotation(), Quat(), uprightRate * Time::delta()));
    const float x = object().position().x;
    Vector3 velocity = rigbody->velocity();
    velocity.y *= std::min(bounceDamping * Time::delta(), mostBounceKept);
    if (std::abs(x) + edgeMargin >= roadWidth && velocity.x * x > 0)
        velocity.x = lerp(velocity.x, 0, edgeBrakeRate * Time::delta());
    rigbody->setVelocity(velocity);
    if (stateHoldTime <= outOfControlTime) return;
    _targetX = x;
    setState(CarState::Normal);
}

}  // namespace ironlane
