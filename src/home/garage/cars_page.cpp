/*
 * Runs the garage page: a list of cars, and the weapons, level, power and red points of the one
 * selected. A tap on a car cell leads to `OnUpdateSelect`, which stores the car in `curCarCfg` and
 * redraws everything from it; coin and diamond events take the same path through `Refresh` but
 * leave the model alone. `OnInit` builds the cells once, `OnShow` looks up the scene objects and
 * starts listening, and `OnHide` and `OnClose` stop it.
 */
#include "home/garage/cars_page.h"
#include "framework/lookup.h"

#include "data/archive.h"
#include "data/config/tuning.h"
#include "data/red_point_data_filter.h"
#include "data/table_extension.h"
#include "framework/event_dispatcher.h"
#include "framework/logic_scene_manager.h"
#include "framework/names/texts.h"
#include "framework/object_timers.h"
#include "home/garage/car_attribute_window.h"
#include "home/garage/car_component_window.h"
#include "home/garage/pack_window.h"
#include "modes/showroom/turntable.h"
#include "platform/device/log.h"
#include "screens/bindings/main_garage_car_collect.h"
#include "screens/guide_manger.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {
namespace {

// Only for cells of `carList`, whose data is an int. Cells of `weaponList` hold a `const
// WeaponItem*`, for which the unboxing gives null.
int carIdOf(const ui::Widget& cell) {
    return *unbox<int>(cell.data);
}

}  // namespace

// `PowerWeights` must hold at least five numbers, in the order speed, acceleration, health, melee
// damage, ranged damage.
CarsPage::CarsPage(MainCarsPageCollect uis)
    : uis(std::move(uis)), zlSpeedMult(Tuning::PowerWeights()[0]), zlMotorMult(Tuning::PowerWeights()[1]),
      zlDefenseMult(Tuning::PowerWeights()[2]), zlMeleeMult(Tuning::PowerWeights()[3]),
      zlLongRangMult(Tuning::PowerWeights()[4]) {}

void CarsPage::OnInit() {
    uis.carList->clearCells();
    for (int id : Tuning::GarageCars()) {
        if (const CarItem* car = configs().CarSet.GetItem(id)) addCarCell(*car);
    }
    uis.attributeBtn->onClick.set({this, &CarsPage::OpenCarAttribute});
    uis.baoyangBtn->onClick.set({this, &CarsPage::baoYang});
    uis.bigBaoyangBtn->onClick.set({this, &CarsPage::bigBaoYangUseAd});
    uis.gailiangBtn->onClick.set({this, &CarsPage::modify});
    uis.hechengBtn->onClick.set({this, &CarsPage::merge});
    uis.cangkuBtn->onClick.set({this, &CarsPage::openPack});
    uis.SetText(UIManager::Singleton().curLanguage);
}

void CarsPage::addCarCell(const CarItem& car) {
    ui::Panel& cell = uis.carList->addCell();
    cell.data = car.id();
    const MainGarageCarCollect cellUis(cell);
    cellUis.qualityCtr->setPage(car.quality());
    cellUis.carIconLoader->setIcon(UIManagerExtension::GetItemUrl(car.icon()));
    // The handler keeps a reference to the car's configuration row, so the row has to outlive the
    // cell.
    cell.onClick.set({this, [this, &car] {
                          OnUpdateSelect(car, true);
                          RefreshRedPoints();
                      }});
}

void CarsPage::OnShow() {
    // Looked up on each showing and before the first click below, because selecting a car puts its
    // model under these objects.
    sceneRoot = LogicSceneManager::Singleton().GetCurScene()->GetSceneRoot();
    sceneCarRoot = sceneRoot->find("CarRoot");
    LevelUpEftRoot = sceneRoot->find("LevelUpEftRoot");

    // The main window may be shown again on this page without the page having been hidden.
    stopListening();
    EventDispatcher& events = EventDispatcher::Singleton();
    events.AddListener(EventID::CoinChange, Action{this, &CarsPage::Refresh});
    events.AddListener(EventID::DiamondChange, Action{this, &CarsPage::Refresh});
    events.AddListener(EventID::PlayerWeaponUpgrade, Action{this, &CarsPage::onWeaponUpgraded});

    const IntList& cars = Tuning::GarageCars();
    const auto mergeable = std::ranges::find_if(cars, RedPointDataFilter::IsCarCanMerge);
    // The first car that can be merged goes before the remembered one, so the page opens where
    // there is something to do.
    if (mergeable == cars.end()) return clickCarCell(Archive::GetCurSelectCarId());
    clickCarCell(*mergeable);
    if (!Archive::HaveMerge()) GuideManger::Singleton().OpenGuide(uis.hechengBtn, "hechengcar");
}

// Clicks the cell instead of calling `OnUpdateSelect`, so the model and the red points follow just
// as after a tap. An id without a cell changes nothing, and the earlier selection stays.
void CarsPage::clickCarCell(int carId) {
    for (int index = 0; index < uis.carList->childCount(); ++index) {
        ui::Panel& cell = *uis.carList->cell(index);
        if (carIdOf(cell) != carId) continue;
        uis.carList->setSelectedIndex(index);
        uis.carList->scrollToItem(index);
        return cell.click();
    }
}

void CarsPage::OnHide() {
    stopListening();
    // A car that the player only looked at isn't remembered, so the stored selection is one that
    // was owned when the page was hidden.
    if (curCarCfg && Archive::HaveCar(curCarCfg->id())) Archive::SetCurSelectCarId(curCarCfg->id());
}

void CarsPage::OnClose() {
    stopListening();
}

// Has to name the same events and methods as `OnShow`. It also runs when nothing is registered, as
// on the first showing.
void CarsPage::stopListening() {
    EventDispatcher& events = EventDispatcher::Singleton();
    events.RemoveListener(EventID::CoinChange, Action{this, &CarsPage::Refresh});
    events.RemoveListener(EventID::DiamondChange, Action{this, &CarsPage::Refresh});
    events.RemoveListener(EventID::PlayerWeaponUpgrade, Action{this, &CarsPage::onWeaponUpgraded});
}

void CarsPage::Refresh() {
    if (!curCarCfg) return;
    OnUpdateSelect(*curCarCfg, false);
    RefreshRedPoints();
}

void CarsPage::OnUpdateSelect(const CarItem& cfg, bool reloadModel) {
    // Ends what is still timed on this button for the car shown before.
    ObjectTimers::cancel(uis.bigBaoyangBtn);
    // Set ahead of the calls below, since `showWeapons` and `showPower` read the car from here and
    // not from a parameter.
    curCarCfg = &cfg;
    suipianCfg = configs().itemSet.GetItem(cfg.suiPianId());
    suiPianCount = Archive::GetItemCount(cfg.suiPianId());
    const bool owned = Archive::HaveCar(cfg.id());
    uis.haveCtr->setFlag(owned);
    // Left out on a mere refresh, so a change of coins doesn't put the model on the turntable
    // again.
    if (reloadModel) Turntable::present(*sceneRoot, *sceneCarRoot, cfg);

    showWeapons();
    uis.carNameTxt->setText(TableExtension::GetLanguageText(cfg.name()));
    showLevel();
    showModification();
    showPower();
    if (!owned) showUnlocking();
    for (ui::Widget* cell : uis.carList->children())
        MainGarageCarCollect(*cell->as<ui::Panel>()).haveCtr->setFlag(Archive::HaveCar(carIdOf(*cell)));
    if (owned && nextAttribute && nextAttribute->bigBaoYang()) startBigLevelUpWait();
}

// Redraws only the weapon cells and the power; the level, the modification and the model stay as
// they are.
void CarsPage::onWeaponUpgraded() {
    if (!curCarCfg) return;
    showWeapons();
    showPower();
}

void CarsPage::showWeapons() {
    uis.weaponList->clearCells();
    for (int id : curCarCfg->weaponIds()) {
        const WeaponItem* weapon = configs().WeaponSet.GetItem(id);
        if (!weapon) {
            Log::error("不能发现武器配置:{}", id);
            continue;
        }
        const WeaponUpgrade upgrade(*curCarCfg, *weapon);
        ui::Panel& cell = uis.weaponList->addCell();
        cell.data = weapon;
        upgrade.showOn(cell);
        // Text 601 rather than a bare "lv.", which most of the nine languages would read wrong.
        cell.setText(upgrade.isAtTop() ? TableExtension::GetLanguageText(Text::TopLevel)
                                       : TableExtension::GetLanguageTextFormat(Text::Level, upgrade.level + 1));
        cell.onClick.set({this, &CarsPage::OpenComUpgradeWindow});
    }
}

void CarsPage::showPower() {
    Lookup::controller(*uis.attributeBtn, "quality").setPage(curCarCfg->quality());
    Lookup::child(*uis.attributeBtn, "value")
        .setText(TableExtension::GetLanguageTextFormat(Text::Power, TableExtension::GetCurZhanLi(*curCarCfg),
                                                       GetMaxZhanLi(*curCarCfg)));
}

// Weighs the car's maximum stats and cuts off the fraction. If all weights were 0.5 and the maxima
// 100, 80, 60, 40 and 21, the sum would be 150.5 and the result 150.
int CarsPage::GetMaxZhanLi(const CarItem& car) const {
    return static_cast<int>(zlSpeedMult * car.maxSpeed() + zlMotorMult * car.maxAcceleration() +
                            zlDefenseMult * car.maxHp() + zlMeleeMult * car.maxKnockDamage() +
                            zlLongRangMult * car.maxRomoteDamage());
}

void CarsPage::RefreshRedPoints() {
    using namespace RedPointDataFilter;
    if (!curCarCfg) return;
    uis.baoyangRedPot.root->setVisible(IsCarCanBaoYang(curCarCfg->id()));
    uis.hechengRedPot.root->setVisible(IsCarCanMerge(curCarCfg->id()));
    uis.gailiangRedPot.root->setVisible(IsCarCanGaiLiang(curCarCfg->id()));
    for (ui::Widget* cell : uis.carList->children())
        MainGarageCarCollect(*cell->as<ui::Panel>()).redDot.root->setVisible(HaveCarRedPoint(carIdOf(*cell)));
    // Sent last, when this page's own points are up to date, so others that show red points can
    // follow.
    EventDispatcher::Singleton().DispatchEvent(EventID::RedDotDataChange);
}

void CarsPage::openPack() {
    UIManager::Singleton().Open<PackWindow>(UILayer::HUD1, true);
}

void CarsPage::OpenComUpgradeWindow() {
    // The receiver unboxes a `const CarItem*`, and a message holding any other type would leave it
    // without a car. The window gets the whole car, whichever weapon cell was tapped.
    UIManager::Singleton().OpenWithMsg<CarComponentWindow>(UILayer::HUD1, CarComponentWindow::showCarMessage,
                                                           curCarCfg);
}

void CarsPage::OpenCarAttribute() {
    UIManager::Singleton().OpenWithMsg<CarAttributeWindow>(UILayer::HUD1, CarAttributeWindow::showCarMessage,
                                                           curCarCfg);
}

}  // namespace ironlane
