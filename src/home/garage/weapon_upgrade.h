#pragma once

#include "data/config/configs_manager.h"
#include "platform/ui/panel.h"

namespace ironlane {

/// Where one weapon of a car stands, as of the moment this was made.
struct WeaponUpgrade {
    WeaponUpgrade(const CarItem& car, const WeaponItem& weapon);

    /// The row of a level; one beyond the last reads as the last.
    const WeaponLevelItem& rowAt(int index) const;
    const WeaponLevelItem& row() const { return rowAt(level); }
    int topLevel() const { return static_cast<int>(weaponCfg.levelIds().size()) - 1; }
    bool isAtTop() const { return level >= topLevel(); }
    bool isAffordable() const { return !isAtTop() && coin >= row().upgradeCoin(); }
    /// The next level waits for a modification of the car.
    bool needsTuning() const;

    /// Fills a weapon tile's pictures, and its upgrade hint when the weapon can be upgraded now.
    void showOn(ui::Panel& tile) const;

    const WeaponItem& weaponCfg;
    int carId;
    int level;  ///< From 0.
    int coin;   ///< What the player had.
};

}  // namespace ironlane
