#pragma once

#include "battle/weapons/weapon.h"

namespace ironlane {

/// A gun. On a car it turns its turret; a robot points it with head and hand.
class RemoteWeapon final : public Weapon {
public:
    void Init(CarBase& owner, const Data::Config::WeaponItem& row, bool onRobot, int weaponLevel, int index) override;
    void Use() override;
    void End() override;
    void Break() override;

private:
    void onUpdate() override;

    void fireBullet(int id, float angleOffset, int fireIndex);
    void shoot(int id, float angleOffset, SceneObject& fireNode);
    const std::string& attackAnimation() const;
    void aimRobot(int layerIndex);
    void stopAimingRobot();
    void aimTurret(bool smooth);
    Vector3 aimDirection(const SceneObject& from) const;

    std::vector<Ref<SceneObject>> bulletFireNodes;
    Ref<SceneObject> rotateObjTrans;  ///< The turret.
    bool targetIsLeft = true;
    Vector3 lastFireDir = Axis::forward;  ///< Shots that outlast their target go the same way.
};

}  // namespace ironlane
