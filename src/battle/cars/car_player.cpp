#include "battle/cars/car_player.h"

#include "battle/cars/car_ai.h"
#include "battle/cars/impact.h"
#include "battle/level/level_runtime.h"
#include "framework/res_helper.h"

namespace ironlane {
namespace {

/// Metres to either side within which a rival counts as straight ahead or behind.
constexpr float inLine = 0.5f;
constexpr float rearEndPush = 0.03f;           ///< Share of its speed that a rival hit from behind gains,
constexpr float mostRearEndPush = 2;           ///< up to this many metres a second;
constexpr float pushWhileTouching = 0.01f;     ///< and each step that the two stay in touch,
constexpr float mostPushWhileTouching = 0.2f;  ///< up to this many.
constexpr float fastestShove = 10;             ///< Metres a second sideways that a rival may be given.
constexpr float bumpStrength = 20;             ///< Of an impact, from which the player's car is turned away and bumps.
constexpr float liftKept = 0.2f;               ///< Share of a climb that a car keeps when it runs up another.

}  // namespace

void CarPlayer::TransformToRobot(bool adjustTrans) {
    CarBase::TransformToRobot(adjustTrans);
    if (LevelRuntime* level = LevelRuntime::Singleton()) ++level->statistics.transformRobotCount;
}

void CarPlayer::onPhysicsStep() {
    CarBase::onPhysicsStep();
    if (rigbody) cacheCurRigVel = rigbody->velocity();
}

void CarPlayer::onCollisionEnter(const Collision& collision) {
    auto* rival = collision.object.component<CarAI>();
    if (dead || !rival) return;
    Impact impact(collision);
    impact.knock(*rival);

    Vector3 velocity = rival->rigbody->velocity();
    if (const Vector3 place = object().pointToLocal(rival->object().position()); std::abs(place.x) < inLine) {
        impact.sideways = 0;
        if (place.z > 0) velocity.z += clamp(rearEndPush * velocity.z, -mostRearEndPush, mostRearEndPush);
    }
    velocity.x = clamp(velocity.x - impact.sideways, -fastestShove, fastestShove);
    velocity.z -= impact.lengthways;
    rival->rigbody->setVelocity(velocity);
    holdDown(*rival);

    if (impact.strength > bumpStrength) {
        impact.deflect(*this);
        ResHelper::PlaySound(Sound::Bump);
    }
    impact.showSparks();
    if (!isDelayStop()) ResHelper::Haptic(HapticKind::Medium);
}

void CarPlayer::onCollisionStay(const Collision& collision) {
    auto* rival = collision.object.component<CarAI>();
    if (dead || !rival) return;
    if (const Vector3 place = object().pointToLocal(rival->object().position());
        place.z > 0 && std::abs(place.x) < inLine) {
        const Vector3 velocity = rival->rigbody->velocity();
        const float push = clamp(pushWhileTouching * velocity.z, -mostPushWhileTouching, mostPushWhileTouching);
        rival->rigbody->setVelocity(velocity + Axis::forward * push);
    }
    holdDown(*rival);
    Impact(collision).knock(*rival);
}

void CarPlayer::holdDown(const CarAI& rival) {
    if (wheels().IsFly() && rival.wheels().IsFly()) return;
    const Vector3 velocity = rigbody->velocity();
    if (velocity.y > 0 && velocity.y > cacheCurRigVel.y) rigbody->setVelocity(velocity * Vector3(1, liftKept, 1));
}

}  // namespace ironlane
