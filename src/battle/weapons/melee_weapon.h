#pragma once

#include <map>

#include "battle/weapons/weapon.h"

namespace ironlane {

/// A blade. On a car it cuts whatever it touches, again and again; a robot swings it.
class MeleeWeapon final : public Weapon {
public:
    void Init(CarBase& owner, const Data::Config::WeaponItem& row, bool onRobot, int weaponLevel, int index) override;
    void Use() override;

private:
    void onUpdate() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    void tryHit(Collider& other);
    /// Whether this contact counts, which it then remembers.
    bool takeTurnOn(const Actor& victim);
    using Weapon::Hurt;
    void Hurt(Actor& victim, const Collider& collider);

    std::vector<ObjectId> curBeAttackCars;            ///< Hit in this swing.
    std::map<ObjectId, double> carBeAttackLastTimes;  ///< When a car's blade last hit each actor.
    float hurtTimeInterval = 0.2f;                    ///< Seconds between two hits of a car's blade.
    Ref<SceneObject> attactStartEftNode;              ///< Where the robot's swing flashes (dao guang: blade light).
    Ref<Collider> weaponCollider;
};

}  // namespace ironlane
