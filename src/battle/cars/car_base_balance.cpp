#include "battle/cars/car_base.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

constexpr float noRoad = 999;
constexpr float fastestClimb = 30;  ///< Metres a second, up or down.

// Each physics step holds the body facing ahead and not too far tipped.
constexpr float steepestRobotTilt = 20;  ///< Degrees of pitch or roll.
constexpr float robotUprightRate = 5;    ///< Share of its tilt that a robot loses each second.
constexpr float steepestCarTilt = 70;    ///< Degrees of pitch or roll.
constexpr float carRollEased = 31;       ///< Degrees of roll beyond which a car is eased back,
constexpr float carUprightRate = 0.1f;   ///< losing this share of its roll each second.

// In the air, the stabiliser turns the car level, nose a little down when it flies.
constexpr float leastRoll = 3;               ///< Degrees of roll that it leaves alone.
constexpr float fastestRollSpin = 10;        ///< Radians a second of roll beyond which it lets the roll run.
constexpr float flyingNoseDown = 4;          ///< Degrees.
constexpr float pitchSpinHeld = 0.5f;        ///< Radians a second of pitch beyond which it adds no more,
constexpr float pitchSpinDamped = 1;         ///< and beyond which a pitch against its aim is damped,
constexpr float mostPitchSpinKept = 0.9f;    ///< keeping the frame's seconds of it, at most this share.
constexpr float leastPitchingSpeed = 3;      ///< Metres a second forward below which it leaves the pitch alone.
constexpr float mostPitch = 6;               ///< Degrees of pitch that it answers, at most.
constexpr float pitchSpinPerDegree = 0.23f;  ///< Radians a second gained each second for a degree of pitch.
constexpr float rollSpinPerDegree = 0.1f;    ///< Radians a second gained each second for a degree of roll.

// The height above the road.
constexpr float robotCheckHeight = 0.5f;  ///< Metres above a robot's feet that it is measured from.
constexpr float roadProbeStart = 20;      ///< Metres above that point that the ray starts,
constexpr float roadProbeLength = 100;    ///< and metres that it looks down.
constexpr float clearance = 0.3f;         ///< Metres between the check point and the road when the car stands.
constexpr float sinkingSpeed = 1;         ///< Metres a second down from which a car sunk into the road
constexpr float surfacingPush = 5;        ///< is pushed up by this many metres a second.

}  // namespace

void CarBase::onPhysicsStep() {
    if (!rigbody) return;
    const Vector3 angles = toEuler(rigbody->rotation());
    const float limit = isRobot ? steepestRobotTilt : steepestCarTilt;
    float pitch = clamp(signedDegrees(angles.x), -limit, limit);
    float roll = clamp(signedDegrees(angles.z), -limit, limit);
    if (isRobot) {
        pitch = lerp(pitch, 0, robotUprightRate * Time::fixedStep);
        roll = lerp(roll, 0, robotUprightRate * Time::fixedStep);
    } else if (std::abs(roll) > carRollEased) {
        roll = lerp(roll, 0, carUprightRate * Time::fixedStep);
    }
    rigbody->setRotation(fromEuler({pitch, 0, roll}));
    Vector3 velocity = rigbody->velocity();
    velocity.y = clamp(velocity.y, -fastestClimb, fastestClimb);
    rigbody->setVelocity(velocity);
}

void CarBase::stabiliseInAir() {
    const Vector3 worldSpin = rigbody->angularVelocity();
    Vector3 spin = object().directionToLocal(worldSpin);

    const Vector3 up = object().directionToLocal(Axis::up);
    float roll = signedAngle(Axis::up, {up.x, up.y, 0}, Axis::forward);
    if (std::abs(roll) < leastRoll) roll = 0;
    if (roll * spin.z <= 0) {
        spin.z = 0;
    } else if (std::abs(spin.z) > fastestRollSpin) {
        roll = 0;
    }

    const Vector3 ahead = object().directionToLocal(Axis::forward);
    float pitch =
        (carWheels->IsFly() ? flyingNoseDown : 0) + signedAngle(Axis::forward, {0, ahead.y, ahead.z}, Axis::right);
    if (pitch * worldSpin.x > 0) {
        if (std::abs(spin.x) > pitchSpinHeld) pitch = 0;
    } else if (std::abs(spin.x) > pitchSpinDamped) {
        spin.x *= std::min(mostPitchSpinKept, Time::delta());
    }
    if (rigbody->velocity().z < leastPitchingSpeed) pitch = 0;

    rigbody->setAngularVelocity(object().directionToWorld(spin));
    rigbody->addLocalSpin(
        Vector3(clamp(pitch, -mostPitch, mostPitch) * pitchSpinPerDegree, 0, roll * rollSpinPerDegree) * Time::delta());
}

float CarBase::AdjustY() {
    const SceneObject& lowEnd = signedDegrees(object().eulerAngles().x) < 0 ? *rearCheckPos : *headerCheckPos;
    const Vector3 point = isRobot ? object().position() + Axis::up * robotCheckHeight : lowEnd.position();
    const auto road = Physics::castRay(point + Axis::up * roadProbeStart, Axis::down, roadProbeLength, roadMask);
    if (!road) return noRoad;
    if (road->point.y <= point.y) return point.y - std::max(0.0f, road->point.y) - clearance;
    if (rigbody->velocity().y < -sinkingSpeed) rigbody->setVelocity(rigbody->velocity() + Axis::up * surfacingPush);
    return noRoad;
}

}  // namespace ironlane
