#pragma once

#include "data/config/configs_manager.h"
#include "screens/bindings/main_fail_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// After a death on the main road: revive for an ad, go to the garage, or wait for the level to start again.
/// Every way out pays the coins for the run's kills.
class FailWindow final : public BoundWindow<WinResConfig::FailWindow, MainFailWindowCollect> {
public:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override { cancelCooldown(); }

private:
    const char* adPlacement() const;
    void startCooldown();
    void cancelCooldown();
    void onCountdownOver();
    void OnAd();
    void revive();
    void OnBeStronger();
    void BackToLevelStart();
    void giveUp(std::string_view continueReason);
    void Back();
    void AnalyticsEvent(std::string_view continueReason) const;

    const LevelItem* levelcfg = nullptr;
    int totalBaseReward = 0;
    int deadReason = 0;
};

}  // namespace ironlane
