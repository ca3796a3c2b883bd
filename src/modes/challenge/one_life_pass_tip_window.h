#pragma once

#include "screens/bindings/main_one_life_pass_tip_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// A preview of the challenge while it is closed.
class OneLifePassTipWindow final
    : public ClosableWindow<WinResConfig::OneLifePassTipWindow, MainOneLifePassTipWindowCollect> {
public:
    void OnInit() override;
};

}  // namespace ironlane
