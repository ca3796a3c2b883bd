#pragma once

#include "screens/bindings/main_one_life_pass_function_tip_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Tells the player that the challenge is unlocked, fills the tickets and leads there.
class OneLifePassFunctionTipWindow final
    : public BoundWindow<WinResConfig::OneLifePassFunctionTipWindow, MainOneLifePassFunctionTipWindowCollect> {
public:
    void OnInit() override;
    void OnSystemBackKey() override { CloseSelf(); }
};

}  // namespace ironlane
