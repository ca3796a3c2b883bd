#include "home/garage/car_component_window.h"
#include "framework/names/windows.h"

#include <cmath>

#include "data/archive.h"
#include "data/table_extension.h"
#include "framework/event_dispatcher.h"
#include "framework/lookup.h"
#include "framework/names/texts.h"
#include "home/garage/garage_events.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_sdk_manager.h"

namespace ironlane {
namespace {

constexpr float progressTweenTime = 0.3f;  ///< Seconds.

/// The overload that keeps the cells, as a handler of coin changes.
constexpr void (CarComponentWindow::*refreshOnly)() = &CarComponentWindow::refresh;

/// The analytics names of the weapon kinds, in the order of `WeaponType`: health, attack twice, top speed,
/// acceleration.
constexpr std::array partsType{"shengming", "gongji", "gongji", "maxsudu", "jiasu"};

void reportUpgrade(const WeaponUpgrade& done) {
    GarageEvents::grew(done.carId, partsType.at(static_cast<std::size_t>(done.weaponCfg.type())),
                       Archive::GetPlayerWeaponLevel(done.carId, done.weaponCfg.id()) + 1);
}

const char* statePage(const WeaponUpgrade& upgrade) {
    if (upgrade.isAtTop()) return "maxLevel";
    if (upgrade.needsTuning()) return "needGaiLiang";
    return upgrade.isAffordable() ? "upgrade" : "moreCoin";
}

/// The weapon's effect, with what the next level would add.
std::string effectText(const WeaponUpgrade& upgrade) {
    const WeaponLevelItem& now = upgrade.row();
    if (upgrade.isAtTop()) return fmt::format("{}", now.effectValue());
    const float gain = upgrade.rowAt(upgrade.level + 1).effectValue() - now.effectValue();
    return TableExtension::GetLanguageTextFormat(Text::WeaponGain, std::ceil(now.effectValue() * now.showScale()),
                                                 std::ceil(gain * now.showScale()));
}

}  // namespace

void CarComponentWindow::OnShown() {
    EventDispatcher::Singleton().AddListener(EventID::CoinChange, Action{this, refreshOnly});
    GameEvents::buttonClicked("module");
}

void CarComponentWindow::OnHide() {
    EventDispatcher::Singleton().RemoveListener(EventID::CoinChange, Action{this, refreshOnly});
}

void CarComponentWindow::HandleMessage(int msgId, const std::any& para) {
    if (msgId != showCarMessage) return;
    const auto* car = unbox<const CarItem*>(para);
    curCarCfg = car ? *car : nullptr;
    refresh(true);
}

void CarComponentWindow::addCells() {
    uis.itemList->clearCells();
    if (!curCarCfg) return;
    for (int id : curCarCfg->weaponIds()) {
        if (!configs().WeaponSet.GetItem(id)) continue;
        ui::Panel& cell = uis.itemList->addCell();
        cell.data = id;
        cell.setName(std::to_string(id));
        MainCarComUpgradeItemCollect(cell).SetText(UIManager::Singleton().curLanguage);
    }
    ui::Widget& frame = Lookup::child(*uis.root, "frame");
    frame.setHeight(frame.height() - uis.itemList->height() + uis.itemList->contentSize().y);
}

void CarComponentWindow::refresh(bool reInit) {
    if (reInit) addCells();
    refresh();
}

void CarComponentWindow::refresh() {
    for (ui::Widget* cell : uis.itemList->children()) {
        const WeaponItem& weapon = *configs().WeaponSet.GetItem(*unbox<int>(cell->data));
        showWeapon(MainCarComUpgradeItemCollect(*cell->as<ui::Panel>()), {*curCarCfg, weapon});
    }
}

void CarComponentWindow::showWeapon(const MainCarComUpgradeItemCollect& cell, const WeaponUpgrade& upgrade) {
    upgrade.showOn(Lookup::child<ui::Panel>(*cell.root, "item"));
    if (!upgrade.isAtTop() && !upgrade.isAffordable()) GameEvents::adOffered(AdSceneId::CarModuleUpgrade);
    cell.stateCtr->setPage(statePage(upgrade));
    cell.infoTxt->setText(TableExtension::GetLanguageTextFormat(upgrade.weaponCfg.description(), upgrade.level + 1));
    cell.valueTxt->setText(effectText(upgrade));
    cell.needCoinTxt->setText(std::to_string(upgrade.row().upgradeCoin()));
    cell.attributeProgress->setMax(upgrade.rowAt(upgrade.topLevel()).effectValue());
    cell.attributeProgress->tweenValue(upgrade.row().effectValue(), progressTweenTime);

    cell.upgradeBtn->onClick.set({this, [this, upgrade] { upgradeForCoins(upgrade); }});
    cell.adUpgradeBtn->onClick.set({this, [this, upgrade] { upgradeForAd(upgrade); }});
    cell.gailiangBtn->onClick.set({this, &CarComponentWindow::goToShop});
}

void CarComponentWindow::upgradeForCoins(const WeaponUpgrade& upgrade) {
    // A tap in the frame of the close must not buy for a window that is going.
    if (IsClose()) return;
    // At the top there is nothing to buy (a level past the list), and "not enough coins" would be wrong: nothing shows.
    if (upgrade.isAtTop()) return;
    if (!upgrade.isAffordable()) return UIManagerExtension::ShowTip(Text::TooFewCoinsForWeapon);
    const int cost = upgrade.row().upgradeCoin();
    Archive::SetPlayerWeaponUpgrade(upgrade.carId, upgrade.weaponCfg.id());
    Archive::SubCoin(cost);
    GameEvents::itemsSpent(ItemId::Coin, cost, "car_weapon_upgrade");
    reportUpgrade(upgrade);
}

void CarComponentWindow::upgradeForAd(const WeaponUpgrade& upgrade) {
    // A tap in the frame of the close would start an ad for a window that is going.
    if (IsClose()) return;
    const auto onWatched = [this, upgrade] {
        Archive::SetPlayerWeaponUpgrade(upgrade.carId, upgrade.weaponCfg.id());
        refresh();
        reportUpgrade(upgrade);
    };
    AdSdkManager::ShowRewarded(AdSceneId::CarModuleUpgrade, {this, onWatched});
}

void CarComponentWindow::goToShop() {
    CloseSelf();
    UIManager::Singleton().SendMessage(WinResConfig::MainWindow.name, MainWindowMessage::ShowShop);
}

}  // namespace ironlane
