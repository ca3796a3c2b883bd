#pragma once

#include "battle/weapons/weapon.h"

namespace ironlane {

/// Armour. Each plate on the car's body adds to its health.
class DefenseWeapon final : public Weapon {
public:
    void Init(CarBase& owner, const Data::Config::WeaponItem& row, bool onRobot, int weaponLevel, int index) override;
};

/// Raises the car's speed caps.
class AddSpeedWeapon final : public Weapon {
public:
    void Init(CarBase& owner, const Data::Config::WeaponItem& row, bool onRobot, int weaponLevel, int index) override;

private:
    void onUpdate() override {}
};

/// Raises the car's torque.
class AddMotorWeapon final : public Weapon {
public:
    void Init(CarBase& owner, const Data::Config::WeaponItem& row, bool onRobot, int weaponLevel, int index) override;

private:
    void onUpdate() override {}
};

}  // namespace ironlane
