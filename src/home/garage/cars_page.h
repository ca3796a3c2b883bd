#pragma once

#include "data/config/configs_manager.h"
#include "home/main_page.h"
#include "screens/bindings/main_cars_page_collect.h"

namespace ironlane {

class SceneObject;

/// The garage: the player picks a car here, grows it, and unlocks new ones.
/// bao yang: level-up; gai liang: modification; he cheng: merge; sui pian: blueprint piece; zhan li: combat power.
class CarsPage final : public MainPage {
public:
    explicit CarsPage(MainCarsPageCollect uis);

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnClose() override;

    void Refresh();
    void OnUpdateSelect(const CarItem& cfg, bool reloadModel);
    void RefreshRedPoints();
    int GetMaxZhanLi(const CarItem& car) const;

private:
    /// The controls of one of a car's two unlock ways.
    struct UnlockSlot {
        ui::Controller& way;
        ui::Button& diamondBtn;
        ui::Button& adBtn;
        ui::Button& openBoxBtn;
        ui::Button& oneLifePassBtn;
        ui::Button& daFuWengBtn;
    };

    // Choosing a car
    void addCarCell(const CarItem& car);
    void clickCarCell(int carId);
    void stopListening();
    /// An upgrade for an ad changes no coins, so nothing else would refresh the page.
    void onWeaponUpgraded();
    void showWeapons();
    void showPower();
    void openPack();
    void OpenComUpgradeWindow();
    void OpenCarAttribute();

    // Growing it
    void showLevel();
    void showModification();
    void startBigLevelUpWait();
    bool tickBigLevelUpWait();
    void baoYang();
    void holdBigLevelUp();
    void bigBaoYangUseAd();
    void bigBaoYangDirect();
    void modify();
    void celebrate();

    // Unlocking it
    void showUnlocking();
    void showUnlockWay(const UnlockSlot& slot, CarUnlockWay way, int adsNeeded);
    void merge();
    void watchUnlockAd(int adsNeeded);
    void buyPiece();

    MainCarsPageCollect uis;
    Ref<SceneObject> sceneRoot;       ///< The showroom.
    Ref<SceneObject> sceneCarRoot;    ///< Where its car stands.
    Ref<SceneObject> LevelUpEftRoot;  ///< Where the level-up effect plays.
    const CarItem* curCarCfg = nullptr;

    // What each stat counts for in the combat power.
    float zlSpeedMult;
    float zlMotorMult;
    float zlDefenseMult;
    float zlMeleeMult;
    float zlLongRangMult;

    // The selected car as the page shows it.
    int suiPianCount = 0;
    int gailiangLevel = 0;
    int carLevel = 1;  ///< From 1.
    const itemItem* suipianCfg = nullptr;
    const CarAttributeItem* nextAttribute = nullptr;  ///< Null at the top level.
    const CarRemouldItem* gaiLiangCfg = nullptr;      ///< Null once it is fully modified.
};

}  // namespace ironlane
