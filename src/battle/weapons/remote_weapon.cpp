/*
 * Aims a gun and fires its bullets. Use plans one shot for each configured bullet; each passes
 * through fireBullet, which starts the robot's animation, and then shoot, which creates the Bullet
 * and hands it the aim. Between Use and End or Break a robot points its head and hand through an
 * IK callback, while a car's turret turns in onUpdate.
 */
#include "battle/weapons/remote_weapon.h"

#include "battle/cars/animator_ik_holder.h"
#include "battle/cars/car_base.h"
#include "battle/level/level_runtime.h"
#include "battle/weapons/bullet.h"
#include "data/config/configs_manager.h"
#include "framework/res_helper.h"
#include "platform/anim/animator.h"
#include "platform/scene/game_time.h"
#include "platform/scene/tween.h"

namespace ironlane {
namespace {

constexpr float turretRate = 3;
constexpr Vector3 robotAimOffset{0, 1.2f, 0};

}  // namespace

void RemoteWeapon::Init(CarBase& owner, const WeaponItem& row, bool onRobot, int weaponLevel, int index) {
    Weapon::Init(owner, row, onRobot, weaponLevel, index);
    object().setLocalScale(Vector3(levelCfg->scale()));
    for (const std::string& name : row.bulletFirePoints()) {
        SceneObject* node = object().findDeep(name);
        if (!node) Log::error("weapon {} has no fire point {}", row.id(), name);
        // A missing fire point falls back to the gun itself, so the list keeps its order and shot
        // numbers still match their nodes.
        bulletFireNodes.emplace_back(node ? node : &object());
    }
    rotateObjTrans = object().find("rotateObj");
}

void RemoteWeapon::Use() {
    Weapon::Use();
    if (isRobot) {
        // Removing first keeps the callback registered just once if Use comes again without an
        // End.
        stopAimingRobot();
        car->robotIkHolder->onIkCall.add({this, &RemoteWeapon::aimRobot});
        targetIsLeft = !faceTargetSide();
    }
    // Ids, angle offsets, delays and fire points are read by the same index, so each list needs an
    // entry for every bullet. On a robot the animation delay comes on top: a bullet delay of 0.2
    // and an animation delay of 0.3 release the shot 0.5 seconds after Use.
    for (int shot = 0; shot < std::ssize(cfg->bulletIds()); ++shot) {
        const Action fire = [this, shot] { fireBullet(cfg->bulletIds()[shot], cfg->bulletAngleOffsets()[shot], shot); };
        const float delay = cfg->bulletDelays()[shot];
        delay <= 0.0001f ? fire() : void(Tweens::delayedCall(*this, delay, fire));
    }
}

const std::string& RemoteWeapon::attackAnimation() const {
    // Behind means a smaller z than the car's, whichever way the car is turned.
    const bool isBehind = target && target->position().z < car->object().position().z;
    const std::string& name = isBehind                  ? cfg->backAttackAniName()
                              : car->robotMirrorValue() ? cfg->attackAniMirrorName()
                                                        : cfg->attackAniName();
    // The back and mirror names may be empty in the row; with a target the plain attack then
    // stands in.
    return name.empty() && target ? cfg->attackAniName() : name;
}

void RemoteWeapon::fireBullet(int id, float angleOffset, int fireIndex) {
    if (car->robotAnimator) car->robotAnimator->crossFade(attackAnimation(), attackFadeTime);
    // Only the shot's numbers are captured. Target and fire point are read at release, so a
    // delayed shot aims at where the target is by then.
    const Action release = [=, this] { shoot(id, angleOffset, *bulletFireNodes[fireIndex]); };
    isRobot && cfg->attackAniDelay() > 0.001f ? void(Tweens::delayedCall(*this, cfg->attackAniDelay(), release))
                                              : release();
}

void RemoteWeapon::shoot(int id, float angleOffset, SceneObject& fireNode) {
    const BulletItem* row = configs().BulletSet.GetItem(id);
    // Without a row or a model the shot is dropped whole, with no flash and no sound.
    if (!row) return Log::error("不能找到子弹配置,{}", id);
    SceneObject* model = ResHelper::Instantiate(row->templatePath(), LevelRuntime::root());
    if (!model) return;
    model->setPosition(fireNode.position());
    model->setRotation(fireNode.rotation());
    // Aims one unit above the target's origin. If the target has gone since the last shot, the old
    // direction stays in use.
    if (target) lastFireDir = target->position() - fireNode.position() + Axis::up;
    const std::string& flashPath = cfg->attackEftTemplatePath();
    SceneObject* flash = flashPath.empty() ? nullptr : ResHelper::PlayEffect(flashPath, &fireNode, row->maxLifeTime());
    // The offset turns the aim about the fire point's own up axis, so bullets with different
    // offsets fan out sideways. The direction isn't of unit length here; Bullet::Init normalizes
    // it where it matters.
    model->addComponent<Bullet>().Init(*row, *this, aroundAxis(angleOffset, fireNode.up()) * lastFireDir, isRobot,
                                       car->longRangeHurtBaseValue(), fireNode, flash);
    if (isHost) ResHelper::PlaySound(cfg->hitSound());
}

void RemoteWeapon::End() {
    // Must also happen on Break, or the robot would go on aiming with no attack running.
    stopAimingRobot();
    Weapon::End();
}

void RemoteWeapon::Break() {
    stopAimingRobot();
    Weapon::Break();
}

void RemoteWeapon::stopAimingRobot() {
    if (car && car->robotIkHolder) car->robotIkHolder->onIkCall.remove({this, &RemoteWeapon::aimRobot});
}

void RemoteWeapon::aimRobot(int) {
    if (!target) return;
    const Vector3 point = target->position() + robotAimOffset;
    // Runs from the IK callback, so the goals are set anew on each call and follow a moving
    // target.
    car->robotAnimator->setLookGoal(point, 1, 0, 1);
    car->robotAnimator->setHandGoal(targetIsLeft ? Animator::Hand::Left : Animator::Hand::Right, point, 1);
}

void RemoteWeapon::onUpdate() {
    Weapon::onUpdate();
    if (isRobot || !rotateObjTrans) return;
    if (isUse) return aimTurret(true);
    // Between attacks the turret eases back to its rest pose, by 3 * 0.02 = 6 percent of the
    // remaining turn in a frame of 0.02 seconds.
    rotateObjTrans->setLocalRotation(slerp(rotateObjTrans->localRotation(), {}, turretRate * Time::delta()));
}

void RemoteWeapon::aimTurret(bool smooth) {
    if (!target) return;
    const Vector3 direction = aimDirection(object());
    if (!smooth) return rotateObjTrans->setForward(direction);
    // The parent's up keeps the turret upright relative to its mount when the car tilts.
    rotateObjTrans->setRotation(slerp(rotateObjTrans->rotation(), lookRotation(direction, object().parent()->up()),
                                      turretRate * Time::delta()));
}

Vector3 RemoteWeapon::aimDirection(const SceneObject& from) const {
    const Vector3 direction = target ? target->position() + Axis::up - from.position() : object().forward();
    // The axis is level and at right angles to the aim, so aimUpAngle changes the pitch and not
    // the heading. Without a target the gun's own forward is tilted.
    return aroundAxis(cfg->aimUpAngle(), cross(direction, Axis::up)) * direction;
}

}  // namespace ironlane
