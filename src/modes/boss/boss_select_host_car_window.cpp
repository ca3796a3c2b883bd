/*
 * Lists the garage's ranged cars beside the current boss and its rewards, and starts the fight.
 * Selecting a car writes it to the save at once, so Play and AdPlay pass no car on. The tryCarCtr
 * page follows whether the selected car is owned, and AdPlay reaches the same Play once the ad has
 * paid out.
 */
#include "modes/boss/boss_select_host_car_window.h"
#include "framework/lookup.h"

#include "data/archive.h"
#include "data/config/tuning.h"
#include "data/table_extension.h"
#include "framework/logic_scene_manager.h"
#include "framework/names/texts.h"
#include "modes/boss/boss_scene.h"
#include "screens/bindings/main_boss_car_cell_collect.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {}  // namespace

void BossSelectHostCarWindow::OnInit() {
    ClosableWindow::OnInit();
    uis.playBtn->onClick.set({this, &BossSelectHostCarWindow::Play});
    uis.adBtn->onClick.set({this, &BossSelectHostCarWindow::AdPlay});
    listCars();
    BossScene::showRewards(*uis.rewardList, *Archive::GetBossCfg());
    Lookup::child(*uis.root, "bossIcon").setIcon(fmt::format("boss_{}", Archive::GetBossCfg()->id()));
}

void BossSelectHostCarWindow::SetText(const std::string& lang) {
    ClosableWindow::SetText(lang);
    uis.curBossZLTxt->setText(TableExtension::GetLanguageTextFormat(Text::BossPower, Archive::GetBossCfg()->power()));
}

void BossSelectHostCarWindow::listCars() {
    IntList ids = Tuning::GarageCars();
    // Ids that the car table lacks go too, which lets the loop below dereference GetItem without a
    // test.
    std::erase_if(ids, [](int id) {
        const CarItem* car = configs().CarSet.GetItem(id);
        return !car || !car->isRemote();
    });
    // With no car left, ids.front() below would be undefined; the stored choice stays as it was.
    if (ids.empty()) return;
    for (const int id : ids) {
        const CarItem& car = *configs().CarSet.GetItem(id);
        ui::Panel& cell = uis.carList->addCell();
        const MainBossCarCellCollect cellUis(cell);
        cellUis.qualityCtr->setPage(car.quality());
        cellUis.haveCtr->setFlag(Archive::HaveCar(id));
        cellUis.carIconLoader->setIcon(UIManagerExtension::GetItemUrl(car.icon()));
        cell.data = id;
        cell.onClick.set({this, [this, id] { UpdateSelectCar(id); }});
    }
    // A stored id that is unknown or not ranged gives way to the first owned car of the list, or
    // to its first car when none is owned.
    int chosen = Archive::GetBossHostCarId();
    if (const CarItem* stored = configs().CarSet.GetItem(chosen); !stored || !stored->isRemote()) {
        const auto owned = std::ranges::find_if(ids, Archive::HaveCar);
        chosen = owned == ids.end() ? ids.front() : *owned;
    }
    // A ranged car that the list doesn't hold selects nothing.
    const auto index = std::ranges::find(ids, chosen) - ids.begin();
    if (index == std::ssize(ids)) return;
    uis.carList->setSelectedIndex(static_cast<int>(index));
    uis.carList->scrollToItem(static_cast<int>(index));
    // Called directly so that a fallback car is saved too, and the try-out page is right before
    // any tap.
    UpdateSelectCar(chosen);
}

// Runs on opening as well as on each tap, so an unowned car that is already selected counts as an
// ad offer at once.
void BossSelectHostCarWindow::UpdateSelectCar(int id) {
    uis.tryCarCtr->setPage(Archive::HaveCar(id) ? "no" : "yes");
    Archive::SetBossHostCarId(id);
    if (!Archive::HaveCar(id)) GameEvents::adOffered(AdSceneId::BossTryOut);
}

void BossSelectHostCarWindow::Play() {
    CloseSelf();
    LogicSceneManager::Singleton().EnterScene("BossScene");
}

void BossSelectHostCarWindow::AdPlay() {
    AdSdkManager::ShowRewarded(AdSceneId::BossTryOut, {this, &BossSelectHostCarWindow::Play});
}

}  // namespace ironlane
