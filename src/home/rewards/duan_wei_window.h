#pragma once

#include "data/config/configs_manager.h"
#include "screens/bindings/main_duan_wei_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// The ladder of rank tiers (duan wei), the lowest at the bottom. Each tier's reward is claimed once.
class DuanWeiWindow final : public BoundWindow<WinResConfig::DuanWeiWindow, MainDuanWeiWindowCollect> {
public:
    /// While this tier's reward waits, the window opens on it.
    static constexpr int guideLevel = 5;

    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void OnSystemBackKey() override { CloseSelf(); }

private:
    void renderGroup(int index, ui::Panel& cell);
    void renderTier(const rankItem& tier, ui::Panel& cell);
    void updateBar();
};

}  // namespace ironlane
