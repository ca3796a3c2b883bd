/*
 * Applies passive parts to the car once, in Init, after the base Init has looked up the level row
 * that holds their effect value. They never attack: armour is turned away by the base onUpdate,
 * and the other two override it with nothing.
 */
#include "battle/weapons/passive_weapons.h"

#include "battle/cars/car_base.h"
#include "data/config/configs_manager.h"
#include "framework/scene_object_extension.h"

namespace ironlane {

void DefenseWeapon::Init(CarBase& owner, const WeaponItem& row, bool onRobot, int weaponLevel, int index) {
    Weapon::Init(owner, row, onRobot, weaponLevel, index);
    SceneObjectExtension::SetLayer(object(), "DefenseWeapon", true);
    if (!onRobot) owner.AddMaxHP(toInt(levelCfg->effectValue()));
}

void AddSpeedWeapon::Init(CarBase& owner, const WeaponItem& row, bool onRobot, int weaponLevel, int index) {
    Weapon::Init(owner, row, onRobot, weaponLevel, index);
    // Assigned, not added: of two such parts on one car, the one set up last counts.
    owner.weaponAddRpm = levelCfg->effectValue();
}

void AddMotorWeapon::Init(CarBase& owner, const WeaponItem& row, bool onRobot, int weaponLevel, int index) {
    Weapon::Init(owner, row, onRobot, weaponLevel, index);
    owner.weaponAddMotor = levelCfg->effectValue();
}

}  // namespace ironlane
