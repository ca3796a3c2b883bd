#pragma once

#include "screens/bindings/main_one_life_pass_end_window_collect.h"
#include "screens/bound_window.h"
#include "screens/reward_item.h"

namespace ironlane {

/// Pays for a cleared stage, and leads on to the next.
class OneLifePassEndWindow final
    : public BoundWindow<WinResConfig::OneLifePassEndWindow, MainOneLifePassEndWindowCollect> {
public:
    void OnInit() override;
    void OnShown() override;
    void OnClose() override;

private:
    void onDoubleGet();
    /// Pays `mult` times the reward, and goes on.
    void getReward(const ui::Widget* from, int mult);
    void Back();

    RewardItem reward;
    bool isPaid = false;
};

}  // namespace ironlane
