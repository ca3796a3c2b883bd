#pragma once

#include "screens/bindings/main_boss_select_boss_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// A card for each line of bosses.
class BossSelectBossWindow final
    : public BoundWindow<WinResConfig::BossSelectBossWindow, MainBossSelectBossWindowCollect> {
public:
    void OnInit() override;

private:
    void choose(int lineId);
};

}  // namespace ironlane
