/*
 * Works out where a weapon stands from the level and coins copied at construction, so make a new
 * object after an upgrade or a payment.
 */
#include "home/garage/weapon_upgrade.h"
#include "framework/lookup.h"

#include "data/archive.h"
#include "data/table_extension.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {

// level is read with carId, which works because carId is declared, and so initialised, before it.
WeaponUpgrade::WeaponUpgrade(const CarItem& car, const WeaponItem& weapon)
    : weaponCfg(weapon), carId(car.id()), level(Archive::GetPlayerWeaponLevel(carId, weapon.id())),
      coin(Archive::GetCoin()) {}

const WeaponLevelItem& WeaponUpgrade::rowAt(int index) const {
    return *TableExtension::GetWeaponLevelItem(weaponCfg.id(), index);
}

bool WeaponUpgrade::needsTuning() const {
    // The car's modification is read live, unlike level and coin.
    return !isAtTop() && Archive::GetCarGaiLiangLevel(carId) < row().needGaiLiangLevel();
}

void WeaponUpgrade::showOn(ui::Panel& tile) const {
    Lookup::child(tile, "bgLoader").setIcon(UIManagerExtension::GetItemUrl(weaponCfg.qualityIcon()));
    tile.setIcon(UIManagerExtension::GetItemUrl(weaponCfg.icon()));
    Lookup::child(tile, "levelImage").setVisible(isAffordable() && !needsTuning());
}

}  // namespace ironlane
