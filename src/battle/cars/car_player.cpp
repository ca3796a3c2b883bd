#include "battle/cars/car_player.h"

#include "battle/cars/car_ai.h"
#include "battle/cars/impact.h"
#include "battle/level/level_runtime.h"
#include "framework/res_helper.h"

namespace ironlane {
namespace {

/// Metres to either side within which a rival counts as straight ahead or behind.
constexpr float inLine = 0.5f;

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
        if (place.z > 0) velocity.z += clamp(0.03f * velocity.z, -2, 2);
    }
    velocity.x = clamp(velocity.x - impact.sideways, -10, 10);
    velocity.z -= impact.lengthways;
    rival->rigbody->setVelocity(velocity);
    holdDown(*rival);

    if (impact.strength > 20) {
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
        rival->rigbody->setVelocity(velocity + Axis::forward * clamp(0.01f * velocity.z, -0.2f, 0.2f));
    }
    holdDown(*rival);
    Impact(collision).knock(*rival);
}

void CarPlayer::holdDown(const CarAI& rival) {
    if (wheels().IsFly() && rival.wheels().IsFly()) return;
    const Vector3 velocity = rigbody->velocity();
    if (velocity.y > 0 && velocity.y > cacheCurRigVel.y) rigbody->setVelocity(velocity * Vector3(1, 0.2f, 1));
}

}  // namespace ironlane
