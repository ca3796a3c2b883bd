#pragma once

#include "data/config/row.h"

namespace ironlane::Data::Config {

// clang-format off
/// A car and its robot. sui pian: blueprint pieces; gai liang: modification.
#define IRONLANE_Car_COLUMNS(X) \
    X(int, id) X(PicturePath, icon) X(int, name) X(PicturePath, quality) X(int, maxSpeed) X(int, maxAcceleration) \
    X(int, maxHp) X(int, maxKnockDamage) X(int, maxRomoteDamage) X(TemplatePath, templatePath) \
    X(TemplatePath, robotTemplatePath) X(VehicleType, type) X(TemplatePath, accelerateEffect) \
    X(TemplatePath, robotAccelerateEffect) X(TemplatePath, tireTrace) X(IntList, attribute) X(IntList, weaponIds) \
    X(IntList, gailiangIds) X(int, suiPianId) X(int, unlockSuiPianCount) X(CarUnlockWay, unlockWay1) \
    X(int, way1Value) X(CarUnlockWay, unlockWay2) X(int, way2Value) X(int, trialNum) X(int, trialReward) \
    X(bool, isRemote) X(bool, deathUseCar)
IRONLANE_ROW(Car)

/// A car at one level. An RPM is a speed cap of RPM x 0.05 m/s; a big bao yang is a level-up by ad or by waiting.
#define IRONLANE_CarAttribute_COLUMNS(X) \
    X(int, id) X(float, feverDuration) X(float, HP) X(float, KnockDamage) X(float, romoteDamage) X(float, idleRPM) \
    X(float, maxMotorTorque) X(float, maxRPM) X(float, accelerateMaxMotorTorque) X(float, accelerateMaxRPM) \
    X(float, accelerateDuration) X(float, accelerateSprintForce) X(float, maxBrakeTorque) X(float, maxYawAngle) \
    X(float, yawSensitivity) X(float, horizontalSensitivity) X(int, transformEnergy) X(float, robotTime) \
    X(bool, bigBaoYang) X(int, bigBaoYangAutoTime) X(int, upgradeCoinCost)
IRONLANE_ROW(CarAttribute)

/// What one modification level adds.
#define IRONLANE_CarRemould_COLUMNS(X) \
    X(int, id) X(int, hp) X(int, knockDamage) X(int, romoteDamage) X(int, acceleration) X(int, speed) \
    X(int, needLevel) X(int, remouldCostNum)
IRONLANE_ROW(CarRemould)

/// A rival: its car, levels and driving. Distances are metres.
#define IRONLANE_CarAI_COLUMNS(X) \
    X(int, id) X(int, carId) X(int, level) X(int, weaponLevel) X(int, remouldLevel) X(float, waitingDistance) \
    X(float, approachDistance) X(float, approachSpeed) X(float, nearPursuitDistance) X(float, backPursuitDistance) \
    X(float, pursuitWidth) X(float, idlingScale) X(float, sprintScale) X(float, speedScale) \
    X(float, radarCastDistance) X(StringList, hideLayer)
IRONLANE_ROW(CarAI)

/// A weapon. Times are seconds, angles degrees.
#define IRONLANE_Weapon_COLUMNS(X) \
    X(int, id) X(WeaponType, type) X(PicturePath, icon) X(PicturePath, qualityIcon) X(int, description) \
    X(TemplatePath, inCarTemplatePath) X(TemplatePath, inRobotTemplatePath) X(StringList, carConnectPoints) \
    X(StringList, carInitAniNames) X(std::string, robotLeftConnectPoint) X(std::string, robotRightConnectPoint) \
    X(float, carCd) X(float, robotCd) X(float, duration) X(float, hurtStartTime) X(float, hurtEndTime) \
    X(float, aimUpAngle) X(float, attackAngle) X(TemplatePath, attackEftTemplatePath) \
    X(TemplatePath, hitEftTemplatePath) X(int, hitSound) X(std::string, attackAniName) \
    X(std::string, attackAniMirrorName) X(std::string, backAttackAniName) X(float, attackAniDelay) \
    X(StringList, bulletFirePoints) X(IntList, bulletIds) X(FloatList, bulletDelays) X(FloatList, bulletAngleOffsets) \
    X(float, robotHurtAddRate) X(IntList, levelIds)
IRONLANE_ROW(Weapon)

/// A weapon at one level.
#define IRONLANE_WeaponLevel_COLUMNS(X) \
    X(int, id) X(float, effectValue) X(float, scale) X(int, upgradeCoin) X(int, needGaiLiangLevel) \
    X(float, showScale) X(float, attackDistance)
IRONLANE_ROW(WeaponLevel)

/// A projectile.
#define IRONLANE_Bullet_COLUMNS(X) \
    X(int, id) X(TemplatePath, templatePath) X(TemplatePath, hitEftTemplatePath) X(BulletType, type) X(float, speed) \
    X(float, maxLifeTime) X(float, lineBulletHurtInterval) X(float, rotatePara)
IRONLANE_ROW(Bullet)

/// A boss and its two attacks. wu di: invulnerable during the attack.
#define IRONLANE_boss_COLUMNS(X) \
    X(int, id) X(TemplatePath, templatePath) X(std::string, classId) X(int, hp) X(int, power) X(IntList, rewardIds) \
    X(float, keepDistance) X(bool, wudi1) X(std::string, bullet1AniName) X(float, bullet1Speed) \
    X(bool, bullet1TowardsTarget) X(float, bullet1AttackTotalTime) X(IntList, bulletId1s) \
    X(StringList, bullet1FireNodes) X(FloatList, bullet1Delays) X(bool, wudi2) X(std::string, bullet2AniName) \
    X(float, bullet2Speed) X(bool, bullet2TowardsTarget) X(float, bullet2AttackTotalTime) X(IntList, bulletId2s) \
    X(StringList, bullet2FireNodes) X(FloatList, bullet2Delays) X(int, bulletHurtValue) X(IntList, skillOrder) \
    X(TemplatePath, deadEft)
IRONLANE_ROW(boss)

/// A track for boss fights.
#define IRONLANE_bossLevel_COLUMNS(X) \
    X(int, id) X(int, levelId)
IRONLANE_ROW(bossLevel)

/// A line of bosses, opened by rank tier.
#define IRONLANE_bossSelect_COLUMNS(X) \
    X(int, id) X(IntList, bossIds) X(int, name) X(int, unlockLevel) X(PicturePath, bgName)
IRONLANE_ROW(bossSelect)
// clang-format on

}  // namespace ironlane::Data::Config
