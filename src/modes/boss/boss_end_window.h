#pragma once

#include "data/config/configs_manager.h"
#include "screens/bindings/main_boss_end_window_collect.h"
#include "screens/bound_window.h"
#include "screens/reward_item.h"

namespace ironlane {

/// Pays for a beaten boss, and moves its line on to the next.
class BossEndWindow final : public BoundWindow<WinResConfig::BossEndWindow, MainBossEndWindowCollect> {
public:
    void OnInit() override;
    /// Pays the plain reward if none was taken.
    void OnClose() override;

private:
    void onAd();
    /// Pays `mult` times the rewards, and leaves.
    void onEnd(int mult);
    RewardList getReward(int mult) const;
    void Back();

    const bossItem* beaten = nullptr;
    bool isPaid = false;
};

}  // namespace ironlane
