/*
 * Turns trigger contacts into blade hits. Entering and staying contacts both reach tryHit, which
 * asks takeTurnOn whether this victim may be hurt now. A robot's swing hurts each actor once
 * within a time window, while a car's blade stays live and hurts each again after an interval.
 * Bodies on the obstacle layer are shoved on entry.
 */
#include "battle/weapons/melee_weapon.h"

#include "battle/camera/follow_camera.h"
#include "battle/cars/car_base.h"
#include "battle/weapons/damage.h"
#include "data/config/tuning.h"
#include "framework/game_utils.h"
#include "framework/names/layers.h"
#include "framework/res_helper.h"
#include "framework/scene_object_extension.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

constexpr float swingEffectTime = 2;
constexpr float shovePerSpeed = 100;  ///< Newtons for each metre a second.

}  // namespace

void MeleeWeapon::Init(CarBase& owner, const WeaponItem& row, bool onRobot, int weaponLevel, int index) {
    Weapon::Init(owner, row, onRobot, weaponLevel, index);
    SceneObjectExtension::SetLayer(object(), "MeleeWeapon", false);
    hurtTimeInterval = Tuning::CarBladeInterval();
    if (isRobot) {
        object().setLocalScale(Vector3(levelCfg->scale()));
        attactStartEftNode = owner.robotTruck->findDeep("daoguang");
    } else {
        // A car's blade is live from here on. With isUse set, the base onUpdate doesn't call Use,
        // so no End is scheduled that would switch it off.
        isUse = true;
        SceneObjectExtension::RemoveComponent<RigidBody>(object());
    }
    weaponCollider = SceneObjectExtension::GetComponent<Collider>(object());
    if (!weaponCollider) return;
    weaponCollider->setTrigger(true);
    // Keeps the blade from touching its own robot.
    if (owner.robotCollider) weaponCollider->ignore(*owner.robotCollider);
}

void MeleeWeapon::Use() {
    Weapon::Use();
    // Each swing starts with nobody hit, so last swing's victims can be hurt again.
    curBeAttackCars.clear();
    if (!isRobot) return;
    faceTargetSide();
    if (car->robotAnimator) car->robotAnimator->crossFade(cfg->attackAniName(), attackFadeTime);
    if (attactStartEftNode && !cfg->attackEftTemplatePath().empty())
        ResHelper::PlayEffect(cfg->attackEftTemplatePath(), attactStartEftNode, swingEffectTime);
}

void MeleeWeapon::onUpdate() {
    Weapon::onUpdate();
    if (!isRobot) return;
    // Holds the robot's blade on its mount, undoing any movement since the last frame.
    object().setLocalPosition({});
    object().setLocalRotation({});
}

void MeleeWeapon::onDestroy() {
    Break();
    SceneObjectExtension::RemoveComponent<RigidBody>(object());
}

void MeleeWeapon::onTriggerEnter(Collider& other) {
    if (other.object().layer() != Layer::Obstacle || !other.body()) return tryHit(other);
    // A car at 20 metres a second pushes with 20 * 100 = 2000 newtons, in its own direction of
    // travel.
    if (car) other.body()->applyForceAt(car->rigbody->velocity() * shovePerSpeed, object().position());
}

void MeleeWeapon::onTriggerStay(Collider& other) {
    // Robot blades too: else a victim within reach before the swing begins to hurt takes nothing from the swing.
    tryHit(other);
}

void MeleeWeapon::tryHit(Collider& other) {
    if (!isUse || !car || !car->drive) return;
    // takeTurnOn comes last because it records the hit: asked about anything but a living
    // opponent, it would use up a turn for nothing.
    if (Actor* victim = Damage::opponent(other, isHost); victim && takeTurnOn(*victim)) Hurt(*victim, other);
}

bool MeleeWeapon::takeTurnOn(const Actor& victim) {
    if (isRobot) {
        // With a window from 0.3 to 0.6 seconds, a contact at 0.2 is refused but not remembered,
        // so the same victim can still be hit at 0.3.
        if (useHoldTime < cfg->hurtStartTime() || useHoldTime > cfg->hurtEndTime()) return false;
        if (std::ranges::count(curBeAttackCars, victim.id()) > 0) return false;
        curBeAttackCars.push_back(victim.id());
        return true;
    }
    const auto [lastHit, isFirst] = carBeAttackLastTimes.try_emplace(victim.id());
    // A new entry holds time 0, which is no real hit, hence isFirst. With an interval of 0.2,
    // after a hit at 5.0 a contact at 5.1 is refused and leaves the stamp alone, and one at 5.25
    // counts.
    if (!isFirst && Time::sinceSceneLoad() - lastHit->second < hurtTimeInterval) return false;
    lastHit->second = Time::sinceSceneLoad();
    return true;
}

void MeleeWeapon::Hurt(Actor& victim, const Collider& collider) {
    // Found before the damage is dealt. The player's sparks appear on the blade, at its point
    // nearest to the victim; other cars' appear at the victim's collider.
    const Vector3 position =
        isHost ? weaponCollider->closestPoint(collider.object().position()) : collider.object().position();
    // The pointer selects the base class's Hurt, which deals the damage and rewards a kill.
    Hurt(&victim);
    if (isHost) {
        ResHelper::PlaySound(cfg->hitSound());
        // A scene without a chase camera (a level root without its rig) must not crash on the first cut.
        if (FollowCamera* camera = FollowCamera::Singleton()) camera->Shake();
    }
    ResHelper::PlayEffect(cfg->hitEftTemplatePath(), position, Damage::hitEffectTime);
}

}  // namespace ironlane
