#pragma once

#include "screens/bindings/main_reward_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// Shows rewards that have been granted, and soon closes by itself.
class RewardWindow final : public DismissibleWindow<WinResConfig::RewardWindow, MainRewardWindowCollect> {
public:
    void OnShown() override;
    void HandleMessage(int msgId, const std::any& para) override;
};

}  // namespace ironlane
