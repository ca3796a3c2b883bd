#include "battle/cars/car_base.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

constexpr float noRoad = 999;
constexpr float fastestClimb = 30;  ///< Metres a second, up or down.

}  // namespace

void CarBase::onPhysicsStep() {
    if (!rigbody) return;
    const Vector3 angles = toEuler(rigbody->rotation());
    const float limit = isRobot ? 20 : 70;
    float pitch = clamp(signedDegrees(angles.x), -limit, limit);
    float roll = clamp(signedDegrees(angles.z), -limit, limit);
    if (isRobot) {
        pitch = lerp(pitch, 0, 5 * Time::fixedStep);
        roll = lerp(roll, 0, 5 * Time::fixedStep);
    } else if (std::abs(roll) > 31) {
        roll = lerp(roll, 0, 0.1f * Time::fixedStep);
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
    if (std::abs(roll) < 3) roll = 0;
    if (roll * spin.z <= 0) {
        spin.z = 0;
    } else if (std::abs(spin.z) > 10) {
        roll = 0;
    }

    const Vector3 ahead = object().directionToLocal(Axis::forward);
    float pitch = (carWheels->IsFly() ? 4 : 0) + signedAngle(Axis::forward, {0, ahead.y, ahead.z}, Axis::right);
    if (pitch * worldSpin.x > 0) {
        if (std::abs(spin.x) > 0.5f) pitch = 0;
    } else if (std::abs(spin.x) > 1) {
        spin.x *= std::min(0.9f, Time::delta());
    }
    if (rigbody->velocity().z < 3) pitch = 0;

    rigbody->setAngularVelocity(object().directionToWorld(spin));
    rigbody->addLocalSpin(Vector3(clamp(pitch, -6, 6) * 0.23f, 0, roll * 0.1f) * Time::delta());
}

float CarBase::AdjustY() {
    const SceneObject& lowEnd = signedDegrees(object().eulerAngles().x) < 0 ? *rearCheckPos : *headerCheckPos;
    const Vector3 point = isRobot ? object().position() + Axis::up * 0.5f : lowEnd.position();
    const auto road = Physics::castRay(point + Axis::up * 20.0f, Axis::down, 100, roadMask);
    if (!road) return noRoad;
    if (road->point.y <= point.y) return point.y - std::max(0.0f, road->point.y) - 0.3f;
    if (rigbody->velocity().y < -1) rigbody->setVelocity(rigbody->velocity() + Axis::up * 5.0f);
    return noRoad;
}

}  // namespace ironlane
