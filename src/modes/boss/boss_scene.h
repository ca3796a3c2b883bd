#pragma once

#include "data/config/configs_manager.h"
#include "modes/run_scene.h"

namespace ironlane {

namespace ui {
class List;
}

/// A fight against the current boss of the chosen line.
class BossScene final : public RunScene {
public:
    BossScene();

    void Init() override { LoadLevel(GameLevelType::Boss, false); }
    void Show() override;
    void Hide() override { leaveSideMode(); }
    void LoadLevel(GameLevelType levelType, bool launch) override;
    void GameEnd() override;

    /// Fills a list with the rewards of that boss.
    static void showRewards(ui::List& list, const bossItem& boss);
    /// Sends "gt_boss_end_play".
    static void logEnd(std::string_view result, int bossLevel);
    /// Goes home, and offers the choice of car for another fight.
    static void leave();

private:
    void onRunBegun() override;
    void LoadBoss(const LevelRuntime& level);

    const bossLevelItem* bossLevelCfg = nullptr;
    const bossItem* bossCfg = nullptr;
};

}  // namespace ironlane
