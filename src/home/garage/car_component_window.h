#pragma once

#include "home/garage/weapon_upgrade.h"
#include "screens/bindings/main_car_com_upgrade_item_collect.h"
#include "screens/bindings/main_car_component_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// Upgrades a car's weapons, for coins or for an ad.
class CarComponentWindow final
    : public DismissibleWindow<WinResConfig::CarComponentWindow, MainCarComponentWindowCollect> {
public:
    static constexpr int showCarMessage = 1;  ///< With a `const CarItem*`.

    void OnShown() override;
    void OnHide() override;
    void HandleMessage(int msgId, const std::any& para) override;

    /// Shows each weapon as it stands now.
    void refresh();
    /// The same, after making the cells anew when `reInit`.
    void refresh(bool reInit);

private:
    void addCells();
    void showWeapon(const MainCarComUpgradeItemCollect& cell, const WeaponUpgrade& upgrade);
    void upgradeForCoins(const WeaponUpgrade& upgrade);
    void upgradeForAd(const WeaponUpgrade& upgrade);
    void goToShop();

    const CarItem* curCarCfg = nullptr;
};

}  // namespace ironlane
