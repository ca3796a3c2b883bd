#pragma once

#include "screens/bindings/main_new_boss_unlock_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Tells the player that boss fights are open, and leads there.
class NewBossUnlockWindow final
    : public BoundWindow<WinResConfig::NewBossUnlockWindow, MainNewBossUnlockWindowCollect> {
public:
    void OnInit() override;
    void OnSystemBackKey() override { CloseSelf(); }
};

}  // namespace ironlane
