#pragma once

#include "screens/bindings/main_boss_main_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Lies over the fight until the first touch.
class BossMainWindow final : public BoundWindow<WinResConfig::BossMainWindow, MainBossMainWindowCollect> {
public:
    void OnInit() override;
    void OnSystemBackKey() override;
};

}  // namespace ironlane
