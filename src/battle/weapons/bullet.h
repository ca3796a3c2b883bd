#pragma once

#include "battle/weapons/weapon.h"

namespace ironlane {

namespace Data::Config {
struct BulletItem;
}

/// What a gun fires: a straight shot, a homing missile, a grenade or a beam.
class Bullet final : public Component {
public:
    /// `hurtBase` is the shooter's own ranged damage, and `flash` the effect at the muzzle.
    void Init(const Data::Config::BulletItem& row, Weapon& gun, Vector3 targetDir, bool fromRobot, float hurtBase,
              SceneObject& fireNode, SceneObject* flash);
    void Hurt(Actor* target);
    void DestroyBullet();

private:
    void onUpdate() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    void launchStraight(Vector3 direction, float carSpeed);
    void launchGrenade(Vector3 direction, float carSpeed);
    void launchMissile(const CarBase& car);
    void launchBeam(SceneObject& fireNode);
    void steerMissile();
    void spiral(float distanceLeft);
    void stretchBeam();

    const Data::Config::BulletItem* cfg = nullptr;
    const Data::Config::WeaponItem* weaponCfg = nullptr;
    const Data::Config::WeaponLevelItem* weaponLevelCfg = nullptr;
    Ref<Weapon> weapon;
    Ref<SceneObject> initTarget;
    bool isHost = false;
    bool isRobot = false;
    bool isShowCase = false;
    bool isDestroy = false;  ///< Has hit: its object goes at the end of the frame.
    float hurtAdd = 0;

    // A missile circles round `bulletParent`, which flies at the target in a frame that keeps level with that target.
    Ref<SceneObject> bulletFollowTarget;
    Ref<SceneObject> bulletParent;
    Vector3 targetPos;
    Vector3 traceVel;
    Vector3 traceBulletOldPos;
    float trackRotateAngle = 0;     ///< Degrees round the path.
    float traceShakeSpeed = 200;    ///< Degrees a second.
    float traceOffsetDistance = 0;  ///< Metres from the path.
    float traceOffsetDistanceLerpTime = 0;

    // A beam's two ends.
    Ref<SceneObject> fireEft;
    Ref<SceneObject> lineBulletHitEft;
};

}  // namespace ironlane
