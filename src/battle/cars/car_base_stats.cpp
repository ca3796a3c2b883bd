/*
 * Fills a car's figures from its table rows and adds up what the rest of the game reads. The base
 * values come from the attribute row, while weapons and an optional modification row are added at
 * each read, so they can change without touching the base. SetAttribute must run before the damage
 * and power getters, which use its row.
 */
#include "battle/cars/car_base.h"
#include "data/archive.h"
#include "data/table_extension.h"

namespace ironlane {
namespace {

/// What a modification adds in that column; nothing without one.
float bonus(const CarRemouldItem* modification, const int& (CarRemouldItem::*column)() const) {
    return modification ? static_cast<float>((modification->*column)()) : 0;
}

}  // namespace

void CarBase::SetAttribute(int level) {
    // Stored first because GetCarLevel reads it. A negative level means the highest: with 10
    // attribute rows, -1 gives level 10 and so index 9.
    initLevel = level;
    SetAttribute(*TableExtension::GetCarAttribute(*cfg, GetCarLevel() - 1));
}

void CarBase::SetAttribute(const CarAttributeItem& row) {
    // Only the address is kept, so the row must outlive the car.
    attribute = &row;
    // Also refills the health, so a call in mid-fight would undo damage.
    _maxHP = _hp = row.HP();
    idleRPM = row.idleRPM();
    _accelerateMaxRPM = row.accelerateMaxRPM();
    _maxRPM = row.maxRPM();
    _maxMotorTorque = row.maxMotorTorque();
    _accelerateMaxMotorTorque = row.accelerateMaxMotorTorque();
    maxBrakeTorque = row.maxBrakeTorque();
    boost.SetAttribute(row);
}

void CarBase::SetGaiLiangAttribute(int level) {
    gaiLiangAttribute = TableExtension::GetCarGaiLiangAttribute(*cfg, level - 1);
}

void CarBase::SetClientBaseRPM(float rpm, float accMaxRPM) {
    _maxRPM = rpm;
    _accelerateMaxRPM = accMaxRPM;
}

int CarBase::GetCarLevel() const {
    return initLevel < 0 ? static_cast<int>(cfg->attribute().size()) : initLevel;
}

int CarBase::GetWeaponLevel(int weaponId) const {
    // The archive counts weapon levels from zero, this method from one. A car at the highest level
    // ignores the archive and takes the weapon's last level, or 1 for an unknown weapon.
    if (initLevel >= 0) return Archive::GetPlayerWeaponLevel(cfg->id(), weaponId) + 1;
    const WeaponItem* weapon = configs().WeaponSet.GetItem(weaponId);
    return weapon ? static_cast<int>(weapon->levelIds().size()) : 1;
}

double CarBase::GetPowerValue() const {
    return TableExtension::combatPower(*cfg, *attribute, [this](int weaponId) { return GetWeaponLevel(weaponId) - 1; });
}

float CarBase::maxRPM() const {
    return _maxRPM + weaponAddRpm + bonus(gaiLiangAttribute, &CarRemouldItem::speed);
}

float CarBase::accelerateMaxRPM() const {
    // Gets the same additions as maxRPM, so the gap between normal and boosted caps stays that of
    // the base values.
    return _accelerateMaxRPM + weaponAddRpm + bonus(gaiLiangAttribute, &CarRemouldItem::speed);
}

float CarBase::maxMotorTorque() const {
    return _maxMotorTorque + weaponAddMotor + bonus(gaiLiangAttribute, &CarRemouldItem::acceleration);
}

float CarBase::accelerateMaxMotorTorque() const {
    return _accelerateMaxMotorTorque + weaponAddMotor + bonus(gaiLiangAttribute, &CarRemouldItem::acceleration);
}

float CarBase::meleeHurtBaseValue() const {
    return attribute->KnockDamage() + bonus(gaiLiangAttribute, &CarRemouldItem::knockDamage);
}

float CarBase::longRangeHurtBaseValue() const {
    return attribute->romoteDamage() + bonus(gaiLiangAttribute, &CarRemouldItem::romoteDamage);
}

float CarBase::healthBonus() const {
    return static_cast<float>(weaponHpAdd) + bonus(gaiLiangAttribute, &CarRemouldItem::hp);
}

}  // namespace ironlane
