#pragma once

#include "screens/bindings/main_boss_fail_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// After a death in a boss fight. It pays the boss's rewards all the same, at every death.
class BossFailWindow final : public BoundWindow<WinResConfig::BossFailWindow, MainBossFailWindowCollect> {
public:
    void OnInit() override;

private:
    void OnAd();
    void OnExit();
};

}  // namespace ironlane
