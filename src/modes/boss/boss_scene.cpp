/*
 * Sets up a boss fight on top of the common run scene, which is told the windows to use. Loading a
 * level picks the arena at random but takes the boss from the player's progress, then places the
 * boss ahead of the player's car. The static helpers serve the result windows, which show rewards,
 * log the end and leave through them.
 */
#include "modes/boss/boss_scene.h"
#include "framework/names/windows.h"

#include "battle/bosses/boss.h"
#include "battle/cars/car_player.h"
#include "data/archive.h"
#include "framework/res_helper.h"
#include "framework/ui/ui_manager.h"
#include "platform/math/random.h"
#include "platform/ui/list.h"
#include "screens/ui_manager_extension.h"
#include "services/analytics/game_events.h"

namespace ironlane {

BossScene::BossScene()
    : RunScene({GameLevelType::Boss, WinResConfig::BossMainWindow.name, WinResConfig::BossFailWindow.name,
                WinResConfig::BossEndWindow.name}) {}

void BossScene::Show() {
    UIManager::Singleton().Close(WinResConfig::MainWindow.name);
    enterSideMode();
}

void BossScene::LoadLevel(GameLevelType, bool) {
    bossLevelCfg = &Random::pick(configs().bossLevelSet.getList());
    bossCfg = Archive::GetBossCfg();
    // Without a new level there is nothing to put the boss into, so the loading stops here.
    if (const LevelRuntime* level = replaceLevel(*configs().LevelSet.GetItem(bossLevelCfg->levelId())))
        LoadBoss(*level);
}

void BossScene::LoadBoss(const LevelRuntime& level) {
    // The boss is placed relative to the host, so without one no model is created.
    SceneObject* model = level.host ? ResHelper::Instantiate(bossCfg->templatePath(), &level.object()) : nullptr;
    if (!model) return;
    if (Boss* boss = Boss::addTo(*model, *bossCfg)) {
        // The boss joins the level's cars before its own Init runs.
        LevelRuntime::Singleton()->AddCar(*boss);
        boss->Init(*bossCfg);
    }
    // Starts the boss at its keeping distance along the forward axis: with 30, it stands 30 units
    // ahead of the host.
    model->setPosition(level.host->object().position() + Axis::forward * bossCfg->keepDistance());
}

void BossScene::onRunBegun() {
    GameEvents::log("gt_boss_start_play", {{"boss_level", Archive::GetBossLevel() + 1}});
}

void BossScene::GameEnd() {
    LevelRuntime::Singleton()->StopDrive(true);
    RunScene::GameEnd();
}

void BossScene::showRewards(ui::List& list, const bossItem& boss) {
    // Old cells go first, so that filling the same list again does not double the rewards.
    list.clearCells();
    for (const int id : boss.rewardIds()) UIManagerExtension::SetItemInfoByRewardId(list.addCell(), id);
}

// The caller passes the number of the boss fought, because the stored level moves on with a win:
// the end window has already raised it, while the fail window adds 1.
void BossScene::logEnd(std::string_view result, int bossLevel) {
    const LevelStatistics& run = LevelRuntime::Singleton()->statistics;
    GameEvents::log("gt_boss_end_play", {{"boss_level", bossLevel},
                                         {"result", result},
                                         {"duration", run.passUseTime},
                                         {"revive_behavior", run.rebirthCount},
                                         {"car_id", run.hostId},
                                         {"car_power", run.carPower}});
}

// Home comes first, and the car selection then opens over it, ready for another fight.
void BossScene::leave() {
    returnHome();
    UIManager::Singleton().Open(WinResConfig::BossSelectHostCarWindow.name, UILayer::HUD1, true);
}

}  // namespace ironlane
