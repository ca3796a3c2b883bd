/*
 * Launches a shot, carries it to its target and deals its damage. Init takes over the gun's data
 * and picks the launch by the row's type: a straight shot runs on a tween, a grenade on a rigid
 * body, and missiles and beams are updated frame by frame. Hits arrive by trigger, by collision
 * for a grenade, or by a timer for a beam, and they all go through Hurt. Init must come before the
 * first update, because onUpdate reads cfg.
 */
#include "battle/weapons/bullet.h"

#include "battle/cars/car_base.h"
#include "battle/weapons/damage.h"
#include "data/config/configs_manager.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "framework/scene_object_extension.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

using SceneObjectExtension::GetOrAddComponent;
using SceneObjectExtension::SetLayer;

constexpr Vector3 beamEndOnTarget{0, 0.9f, 0.1f};
constexpr float lostTargetRange = 5;  ///< Metres from a target that is gone at which a missile gives up.
constexpr float widestSpiral = 4;     ///< Metres.

}  // namespace

void Bullet::Init(const BulletItem& row, Weapon& gun, Vector3 targetDir, bool fromRobot, float hurtBase,
                  SceneObject& fireNode, SceneObject* flash) {
    cfg = &row;
    weapon = gun;
    weaponCfg = gun.cfg;
    weaponLevelCfg = gun.levelCfg;
    initTarget = gun.target;
    isHost = gun.isHost;
    isRobot = fromRobot;
    isShowCase = gun.car->isShowCase;
    hurtAdd = hurtBase;
    fireEft = flash;
    bulletParent = object().parent();
    // Bounds the life of a shot that hits nothing, whatever its type.
    Tweens::destroyAfter(object(), row.maxLifeTime());

    const float carSpeed = gun.car->rigbody->velocity().z;
    switch (row.type()) {
    case BulletType::Straight: return launchStraight(normalized(targetDir), carSpeed);
    case BulletType::Grenade: return launchGrenade(normalized(targetDir), carSpeed);
    case BulletType::Tracking: return launchMissile(*gun.car);
    case BulletType::Line: return launchBeam(fireNode);
    default: return;
    }
}

void Bullet::launchStraight(Vector3 direction, float carSpeed) {
    SetLayer(object(), "Bullet", false);
    object().setForward(direction);
    // The whole flight is one tween to a fixed end point. Fired straight ahead at speed 50 from a
    // car doing 20, with a life of 2 seconds, the shot ends (50 + 20) * 2 = 140 ahead.
    const Vector3 moveVec = (direction * cfg->speed() + Axis::forward * carSpeed) * cfg->maxLifeTime();
    Tweens::move(object(), object().position() + moveVec, cfg->maxLifeTime());
    if (auto* collider = object().component<Collider>()) collider->setTrigger(true);
}

void Bullet::launchGrenade(Vector3 direction, float carSpeed) {
    SetLayer(object(), "ShouLei", false);
    object().setForward(direction);
    GetOrAddComponent<RigidBody>(object()).setVelocity(direction * cfg->speed() + Axis::forward * carSpeed);
    if (auto* collider = object().component<Collider>()) collider->setTrigger(false);
}

void Bullet::launchMissile(const CarBase& car) {
    // Goes before the helper nodes are made, so onDestroy finds no bulletFollowTarget to remove.
    if (!initTarget) return object().destroyNow();
    SetLayer(object(), "Bullet", false);
    targetPos = initTarget->position();
    bulletFollowTarget = SceneObject::create("bulletFollowTarget", object().parent());
    traceVel = object().forward() * cfg->speed();
    if (!isShowCase) {
        bulletFollowTarget->setPosition({0, 0, targetPos.z});
        const auto* targetBody = initTarget->componentInParents<RigidBody>();
        // The frame already travels with the target, so the missile needs its speed relative to
        // it. With a missile speed of 40, the car at 30 and the target at 20, all forward, it
        // starts at 40 + 30 - 20 = 50. A target without a body counts as standing still.
        traceVel += car.rigbody->velocity() - Axis::forward * (targetBody ? targetBody->velocity().z : 0);
    }
    bulletParent = SceneObject::create("trace", bulletFollowTarget);
    bulletParent->setPosition(object().position());
    bulletParent->setForward(traceVel);
    object().setParent(bulletParent);
    traceBulletOldPos = bulletParent->localPosition();
    trackRotateAngle = Random::range(0.0f, 350.0f);
    traceShakeSpeed = Random::range(-200.0f, 210.0f);
    if (!car.particleTraceNode) return;
    for (ParticleSystem* particles : object().componentsInChildren<ParticleSystem>()) {
        if (particles->space() == ParticleSystem::Space::Custom) particles->setCustomSpace(*car.particleTraceNode);
    }
}

void Bullet::launchBeam(SceneObject& fireNode) {
    if (!cfg->hitEftTemplatePath().empty())
        lineBulletHitEft = ResHelper::PlayEffect(cfg->hitEftTemplatePath(), bulletParent, cfg->maxLifeTime());
    object().setParent(&fireNode);
    object().setPosition(fireNode.position());
    const auto burn = [this] {
        // A show car aims at a point of its own.
        if (initTarget && !isShowCase) Hurt(initTarget->componentInParents<Actor>());
    };
    // A life of 1 second and an interval of 0.25 give 4 burns.
    ObjectTimers::repeatCall(this, cfg->lineBulletHurtInterval(),
                             toInt(cfg->maxLifeTime() / cfg->lineBulletHurtInterval()), burn, false);
    // Sets the length before the first update; without a target this call already ends the beam.
    stretchBeam();
}

void Bullet::onUpdate() {
    if (cfg->type() == BulletType::Tracking) steerMissile();
    if (cfg->type() == BulletType::Line) stretchBeam();
}

void Bullet::stretchBeam() {
    if (!initTarget) {
        if (fireEft) fireEft->destroy();
        if (lineBulletHitEft) lineBulletHitEft->destroy();
        return DestroyBullet();
    }
    const Vector3 end = initTarget->pointToWorld(beamEndOnTarget);
    // Dividing by the parent's scale cancels it out: with the end 12 away under a parent scaled by
    // 2, the local z is 6, which is 12 in the world.
    object().setLocalScale({1, 1, distance(object().position(), end) / object().parent()->worldScale().z});
    object().lookAt(end);
    if (fireEft) fireEft->setRotation(object().rotation());
    if (lineBulletHitEft) lineBulletHitEft->setPosition(end);
}

void Bullet::steerMissile() {
    if (initTarget) {
        if (!isShowCase) bulletFollowTarget->setPosition({0, 0, initTarget->position().z});
        // Kept after the target is gone, so that the missile flies on to the last place it was
        // seen, one unit above its origin.
        targetPos = initTarget->position() + Axis::up;
    }
    const Vector3 heading = normalized(bulletFollowTarget->pointToLocal(targetPos) - bulletParent->localPosition());
    // Turns by closing part of the gap to the wanted velocity: at 0.02 seconds a frame, 7 * 0.02 =
    // 14 percent of it. The missile therefore curves in and doesn't snap round.
    traceVel = lerp(traceVel, heading * cfg->speed(), 7 * Time::delta());
    bulletParent->setLocalPosition(bulletParent->localPosition() + traceVel * Time::delta());
    const float distanceLeft = distance(bulletParent->position(), targetPos);
    // While the target exists, closeness alone doesn't end the flight; the missile has to touch
    // something or run out of life.
    if (distanceLeft < lostTargetRange && !initTarget) return DestroyBullet();
    bulletParent->setForward(traceVel);
    spiral(distanceLeft);
}

void Bullet::spiral(float distanceLeft) {
    // The blend factor is itself eased up from 0, so the spiral opens gently. At 0.02 seconds a
    // frame it heads for 0.14 and reaches 0.0168 after the first one. The radius aims at 4 when 20
    // metres are left and at 1.5 when 3 are left, which closes the spiral near the target.
    traceOffsetDistanceLerpTime = lerp(traceOffsetDistanceLerpTime, 7 * Time::delta(), 6 * Time::delta());
    traceOffsetDistance =
        lerp(traceOffsetDistance, std::min(distanceLeft / 2, widestSpiral), traceOffsetDistanceLerpTime);
    // Adding up lifts the circle's centre one radius above the path, so its lowest point touches
    // the path.
    object().setLocalPosition((aroundAxis(trackRotateAngle, Axis::forward) * Axis::right + Axis::up) *
                              traceOffsetDistance);
    const Vector3 position = bulletFollowTarget->pointToLocal(object().position());
    // Points the model along its real movement, spiral included, measured in the target's frame.
    // The old position must be replaced only after this.
    object().setForward(position - traceBulletOldPos);
    traceBulletOldPos = position;
    // From 300 degrees at 100 a second the angle reaches 360 after 0.6 seconds and stays there.
    trackRotateAngle = clamp(trackRotateAngle + Time::delta() * traceShakeSpeed, -360, 360);
}

void Bullet::onTriggerEnter(Collider& other) {
    // The object outlives its hit until the end of the frame, so isDestroy keeps a second collider
    // from being hurt by the same shot.
    Actor* target = isDestroy ? nullptr : Damage::opponent(other, isHost);
    if (!target) return;
    Hurt(target);
    ResHelper::PlayEffect(cfg->hitEftTemplatePath(), object().position(), Damage::hitEffectTime);
    Tweens::cancel(object());
    DestroyBullet();
}

void Bullet::onCollisionEnter(const Collision& collision) {
    Actor* target = collision.object.componentInParents<Actor>();
    // Ground and other things without an Actor leave the grenade going. A dead opponent still sets
    // it off, though Hurt then takes nothing.
    if (isDestroy || cfg->type() != BulletType::Grenade || !target || target->isHost == isHost) return;
    Hurt(target);
    if (target->isHost) ResHelper::PlaySound(weaponCfg->hitSound());
    ResHelper::PlayEffect(weaponCfg->hitEftTemplatePath(), object().position(), Damage::hitEffectTime);
    DestroyBullet();
}

void Bullet::Hurt(Actor* target) {
    if (!target || target->IsDead()) return;
    const Vector3 position = target->object().position();
    // An effect value of 10, a shooter's bonus of 5 and a robot rate of 1.5 make 22.5; from a car
    // it is 15.
    Damage::deal(*target, (weaponLevelCfg->effectValue() + hurtAdd) * (isRobot ? weaponCfg->robotHurtAddRate() : 1));
    // Dead targets returned above, so a kill is rewarded once. The shot can outlive its gun or
    // car, in which case there is nobody to reward.
    if (isHost && target->IsDead() && weapon && weapon->car) Damage::rewardKill(*weapon->car, position);
}

void Bullet::DestroyBullet() {
    isDestroy = true;
    object().destroy();
}

// Also runs when the life time is up, and takes the missile's helper nodes along.
void Bullet::onDestroy() {
    if (bulletFollowTarget) bulletFollowTarget->destroy();
}

}  // namespace ironlane
