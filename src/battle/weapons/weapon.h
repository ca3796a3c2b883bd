#pragma once

#include "platform/scene/scene_object.h"

namespace ironlane {

class Actor;
class CarBase;
class WeaponTrail;

namespace Data::Config {
struct WeaponItem;
struct WeaponLevelItem;
}  // namespace Data::Config

/// A weapon on its model, mounted on the car's body or on its robot. It finds its own targets and attacks on a
/// cooldown.
class Weapon : public Component {
public:
    const Data::Config::WeaponItem* cfg = nullptr;
    const Data::Config::WeaponLevelItem* levelCfg = nullptr;
    bool isRobot = false;  ///< Mounted on the robot.
    bool isHost = false;   ///< Belongs to the player.
    Ref<CarBase> car;
    Ref<SceneObject> target;  ///< The point aimed at.

    /// Gives `weaponObj` the component for the row's type. `level` counts from 0; `index` is the car mount point's.
    /// Null for an unknown type.
    static Weapon* NewWeapon(SceneObject& weaponObj, CarBase& car, bool isRobot, const Data::Config::WeaponItem& cfg,
                             int level, int index);

    virtual void Init(CarBase& owner, const Data::Config::WeaponItem& row, bool onRobot, int weaponLevel, int index);
    /// Moves a robot's weapon to its right or left mount.
    virtual void MirrorRobotAllWeapon(bool right);
    /// Starts an attack on `target`.
    virtual void Use();
    virtual void End();
    /// Stops at once, and starts the cooldown again.
    virtual void Break();
    virtual void SearchTarget();
    virtual void Hurt(Actor* victim);
    virtual void UpdateLevel() {}

    void StartTrail();
    void StopTrail();

protected:
    static constexpr float attackFadeTime = 0.15f;  ///< Seconds in which the robot moves into its attack.

    void onUpdate() override;
    void onDisable() override { Break(); }
    void onDestroy() override { Break(); }

    /// Turns the robot and its weapons to the target's side. True for the right.
    bool faceTargetSide();

    bool isUse = false;     ///< An attack is running.
    float useHoldTime = 0;  ///< Seconds into it.

private:
    float cooldown() const;

    float holdTime = 0;  ///< Seconds since the last attack began.
    Ref<SceneObject> robotLeftConnect;
    Ref<SceneObject> robotRightConnect;
    Ref<WeaponTrail> weaponTrail;
};

}  // namespace ironlane
