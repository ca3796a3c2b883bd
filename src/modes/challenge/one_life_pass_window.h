#pragma once

#include "screens/bindings/main_one_life_pass_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Lies over a stage until the first touch, and shows how far the attempt has come.
class OneLifePassWindow final : public BoundWindow<WinResConfig::OneLifePassWindow, MainOneLifePassWindowCollect> {
public:
    void OnInit() override;
    void OnShown() override;
    /// The attempt can be taken up again later.
    void OnSystemBackKey() override;
};

}  // namespace ironlane
