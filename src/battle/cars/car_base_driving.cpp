#include <utility>

#include "battle/cars/car_base.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "platform/anim/animator.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

constexpr float leastSteeringSpeed = 16;  ///< Metres a second.
constexpr float rollOutSpeed = 15;        ///< Metres a second, and the rate at which a car slows to it.
constexpr float parkingLane = 2;          ///< Where the player's car pulls over at the end.
constexpr float longestKnock = 0.4f;      ///< Seconds.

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
    if (std::exchange(playAccelerate, false)) StartAccelerate(accelerateDuration, Axis::up);
}

void CarBase::Stop(bool keepVel) {
    ObjectTimers::cancel(&object());
    isPlaying = drive = false;
    saveKeepVel = keepVel ? rigbody->velocity() : Vector3();
    rigbody->setKinematic(true);
    if (robotAnimator) robotAnimator->speed = 0;
    wheels().Brake();
}

void CarBase::DelayStopDrive(float distance, float refZ) {
    delayStopDistance = distance;
    delayStopStartZ = refZ;
    isDelayStop = true;
}

void CarBase::onUpdate() {
    // A wreck lasts to the end of its frame, but its wheels are no longer its own.
    if (!isPlaying || dead) return;
    UpdateAccelerate(Time::delta());
    if (isDelayStop) updateDelayStop();
    if (_state != CarState::OutOfControl) moveHorizontally();
    if (particleTraceNode) particleTraceNode->setPosition({0, 0, object().position().z});

    MapPropsAccelerator* pad = nullptr;
    if (Vector3 normal; wheels().IsInAcceleratorProps(pad, normal)) StartAccelerate(accelerateDuration, normal);
    if (!isRobot && !carWheels->AllGround()) stabiliseInAir();
    if (_state != CarState::OutOfControl) wheels().AdjustRPM();
    wheels().PlayTireTrace(isHost && isDelayStop);
    UpdateState();

    const float height = AdjustY();
    wheels().SyncWheelModel(Time::delta(), true);
    if (isRobot) animateRobot(height);
    if (isHost && height < 0.3f && rigbody->velocity().y < -5) ResHelper::PlaySound(Sound::Landing);
}

void CarBase::updateDelayStop() {
    if (isHost) _targetX = lerp(_targetX, parkingLane, 2 * Time::delta());
    Vector3 velocity = rigbody->velocity();
    if (object().position().z - delayStopStartZ >= delayStopDistance) {
        velocity.z *= clamp01(5 * Time::delta());
        drive = false;
    } else if (velocity.z > rollOutSpeed) {
        velocity.z -= rollOutSpeed * Time::delta();
    }
    rigbody->setVelocity(velocity);
}

void CarBase::moveHorizontally() {
    minHorizontalOffsetFactor = lerp(minHorizontalOffsetFactor, drive ? leastSteeringSpeed : 0, Time::delta());
    Vector3 velocity = rigbody->velocity();
    const float speed = drive ? std::max(velocity.z, minHorizontalOffsetFactor) : velocity.z;
    velocity.x = speed * ClampTargetX();
    if (std::abs(velocity.x) < 0.01f) velocity.x = 0;
    rigbody->setVelocity(velocity);

    const Quat lean = fromEuler({0, velocity.x, velocity.x * -0.12f * attribute->yawSensitivity()});
    carTruck->setLocalRotation(slerp(carTruck->localRotation(), lean, 25 * Time::delta()));
    bianshenFadeObj->setLocalRotation(carTruck->localRotation());
}

float CarBase::ClampTargetX() {
    const float onRoad = clamp(_targetX, -roadWidth, roadWidth);
    _targetX = isHost ? onRoad : lerp(_targetX, onRoad, 15 * Time::delta());
    const float usable =
        isHost ? clamp(onRoad, RayCastAccelerationPoint(Axis::left), RayCastAccelerationPoint(Axis::right)) : _targetX;
    // The object is drawn a step behind the body; steering by it would overshoot.
    return clamp((usable - rigbody->position().x) * attribute->horizontalSensitivity(), -1, 1);
}

float CarBase::RayCastAccelerationPoint(Vector3 dir) const {
    CastHit hit;
    if (BoxCast(dir, {0.1f, boxCastSize.y / 2, boxCastSize.z / 2}, hit, 10, accelerationMask))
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
    setRobotAniTurnValue(clamp(0.1f * signedDegrees(carTruck->localEulerAngles().z), -1, 1));
    const float pace = isAccelerating ? 1 : drive && !idlingDrive ? 0.3f : 0;
    setRobotAniSpeedValue(lerp(robotAniSpeedValue(), pace, (isAccelerating ? 6 : 10) * Time::delta()));
    setRobotAniIsRunValue(drive || velocity.z > 0.1f);
    const JumpState jump = height > 1 && velocity.y > 0 ? Rising : height > 2.5f ? Falling : OnGround;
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
    carTruck->setLocalRotation(slerp(carTruck->localRotation(), Quat(), 10 * Time::delta()));
    const float x = object().position().x;
    Vector3 velocity = rigbody->velocity();
    velocity.y *= std::min(20 * Time::delta(), 0.98f);
    if (std::abs(x) + 0.5f >= roadWidth && velocity.x * x > 0) velocity.x = lerp(velocity.x, 0, 5 * Time::delta());
    rigbody->setVelocity(velocity);
    if (stateHoldTime <= outOfControlTime) return;
    _targetX = x;
    setState(CarState::Normal);
}

}  // namespace ironlane
