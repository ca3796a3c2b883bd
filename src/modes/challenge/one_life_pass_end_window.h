#pragma once

#include "data/config/configs_manager.h"
#include "screens/bindings/main_one_life_pass_end_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Pays for a cleared stage, and leads on to the next.
class OneLifePassEndWindow final
    : public BoundWindow<WinResConfig::OneLifePassEndWindow, MainOneLifePassEndWindowCollect> {
public:
    void OnInit() override;
    void OnShown() override;
    void OnClose() override;

private:
    void onEnd();
    void onEnd1();
    void onDoubleGet();
    /// Pays `mult` times the reward, and goes on.
    void getReward(const ui::Widget* from, int mult);
    void Back();

    const challengeItem* challengeCfg = nullptr;  ///< The stage just cleared.
    const itemItem* rewardItemCfg = nullptr;      ///< What it pays; null when the tables lack the item.
    int rewardCount = 0;                          ///< How many, before any doubling.
    bool isPaid = false;
};

}  // namespace ironlane
