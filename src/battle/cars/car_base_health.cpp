/*
 * Takes a car from a hit to its wreck. SubHP lowers the health, passes the damage on, refreshes
 * the smoke and calls Death once practically nothing is left. Death notifies the listeners while
 * the car still stands, turns the robot's body or the loose car parts into debris, and only then
 * destroys the weapons and the car's object. Health is stored without the bonus from weapons and
 * modification, so both setters take totals and subtract it.
 */
#include "battle/camera/follow_camera.h"
#include "battle/cars/car_base.h"
#include "battle/cars/debris.h"
#include "battle/level/level_runtime.h"
#include "battle/weapons/weapon.h"
#include "framework/event_dispatcher.h"
#include "framework/event_id.h"
#include "framework/lookup.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "platform/math/random.h"
#include "platform/render/particle_system.h"

namespace ironlane {
namespace {

// Health at or below this counts as none, so that a rounding remainder can't keep a car alive.
constexpr float leastHealth = 0.001f;
constexpr float smokingHealth = 0.25f;  ///< Share of the maximum.

void shakeCamera() {
    if (FollowCamera* camera = FollowCamera::Singleton()) camera->Shake();
}

constexpr float leastThrow = 2, mostThrow = 20;  ///< Metres a second up, and ahead, that an explosion throws a piece.
constexpr float mostSideThrow = 2;               ///< Metres a second to either side.

// Sideways stays zero here: burstIntoParts adds a separate sideways speed for each part, while the
// robot goes straight ahead.
Vector3 randomThrow() {
    return {0, Random::range(leastThrow, mostThrow), Random::range(leastThrow, mostThrow)};
}

}  // namespace

// Takes the total, bonus included. With a bonus of 50, setHp(0) stores -50, so a negative _hp is
// normal.
void CarBase::setHp(float value) {
    _hp = value - healthBonus();
    announce(EventID::HostHPChange);
}

void CarBase::setMaxHP(float value) {
    _maxHP = value - healthBonus();
    announce(EventID::HostHPChange);
}

void CarBase::AddMaxHP(int value) {
    weaponHpAdd += value;
    announce(EventID::HostHPChange);
}

void CarBase::SubHP(float value) {
    const LevelRuntime* level = LevelRuntime::Singleton();
    // A car already dead (hit twice in one step) would sink below zero health and shake the camera once more.
    if (dead || !drive || (level && level->isEnd)) return;
    setHp(hp() - value);
    // Must follow setHp: the health bar's handler reads hp() to find where to slide.
    onGetHurt(value);
    updateSmoke();
    if (hp() <= leastHealth) Death(DeathReason::NoHealth);
    if (isHost) shakeCamera();
}

void CarBase::updateSmoke() {
    if (!carHurtEftNode || !robotHurtEftNode) return;
    if (!hurtEffectObj) {
        hurtEffectObj = ResHelper::Instantiate("Effect/Qmv/hurtsmoke");
        if (!hurtEffectObj) return;
        const auto systems = hurtEffectObj->componentsInChildren<ParticleSystem>();
        hurtEffectPartics.assign(systems.begin(), systems.end());
    }
    // Chosen anew on each call, because the car may have changed form since the last one.
    hurtEffectObj->setParent(isRobot ? robotHurtEftNode : carHurtEftNode, false);
    hurtEffectObj->setLocalPosition({});
    // With a maximum of 200, smoke starts at 50 left, and stops if a later call finds more.
    const bool smoking = hp() / maxHP() <= smokingHealth;
    hurtEffectObj->setActive(smoking);
    for (ParticleSystem* smoke : hurtEffectPartics) smoking ? smoke->play() : smoke->stop();
}

void CarBase::Death(int reason) {
    if (dead) return;
    if (isHost) {
        shakeCamera();
        ResHelper::Haptic(HapticKind::Heavy);
        if (LevelRuntime* level = LevelRuntime::Singleton()) level->statistics.hostDeadReason = reason;
    }
    Actor::Death(reason);
    // The change of form keeps its timers on this object, so one under way ends here and can't act
    // on a dead car.
    ObjectTimers::cancel(bianshenFadeObj);
    onCarDead();
    setHp(0);
    Debris::explodeAt(object().position());

    // A robot whose row sets deathUseCar bursts into car parts too. The robot's body has to leave
    // the car before object().destroy() below, or it would go with it.
    const Ref<SceneObject> wreck = isRobot && !cfg->deathUseCar() ? collapseRobot() : burstIntoParts();
    wheels().Death();
    for (const auto& [id, weapon] : robotWeapons) {
        if (weapon) weapon->destroy();
    }
    for (const auto& [id, mounted] : carWeapons) {
        for (Weapon* weapon : mounted) {
            if (weapon) weapon->destroy();
        }
    }
    object().destroy();

    if (!isHost) return;
    EventDispatcher::Singleton().DispatchEvent(EventID::HostDead, wreck);
    ResHelper::PlaySound(isRobot ? Sound::RobotDeath : Sound::Explosion);
}

SceneObject* CarBase::burstIntoParts() {
    const SceneObject& body = Lookup::node(*carTruck, "carBody");
    SceneObject* mainBody = body.find("mainBody");
    for (SceneObject* part : body.children()) {
        const float sideways = Random::range(-mostSideThrow, mostSideThrow);
        // Parts keep the car's own speed: at 30 metres a second ahead, they fly off at 32 to 50.
        Debris::scatter(*part, rigbody->velocity() + randomThrow() + Axis::right * sideways);
        if (!isHost) Tweens::destroyAfter(*part, Debris::lifetime);
    }
    return mainBody;
}

SceneObject* CarBase::collapseRobot() {
    if (robotCollider) robotCollider->setEnabled(false);
    robotTruck->setParent(Debris::root());
    robotTruck->setActive(true);
    Debris::fadeNearCamera(*robotTruck);
    // Comes before the velocities are set, since a kinematic limb would not take them.
    setRobotLimp(true);
    // Drawn once for all limbs, so that the body flies as one; only the spin differs from limb to
    // limb.
    const Vector3 velocity = rigbody->velocity() + randomThrow();
    const auto limbs = robotTruck->componentsInChildren<RigidBody>();
    for (RigidBody* limb : limbs) {
        Debris::setAdrift(*limb);
        limb->setAngularVelocity(Debris::cartwheel());
        limb->setVelocity(velocity);
    }
    if (!isHost) Tweens::destroyAfter(*robotTruck, Debris::lifetime);
    return limbs.empty() ? robotTruck.get() : &limbs.front()->object();
}

}  // namespace ironlane
