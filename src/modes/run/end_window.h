#pragma once

#include "data/config/configs_manager.h"
#include "screens/bindings/main_end_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Pays a won run on the main road, plain or multiplied by where the player stops a moving flag. Whatever closes it,
/// the reward is paid once and in full.
class EndWindow final : public BoundWindow<WinResConfig::EndWindow, MainEndWindowCollect> {
public:
    /// Takes the plain reward, without an interstitial ad.
    static constexpr int TakeReward = 1;

    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void OnClose() override;
    void HandleMessage(int msgId, const std::any& para) override;

private:
    enum class Stage { Choosing, WatchingAd, Paid };

    bool isBonus() const;
    int rewardItemId() const;
    const FloatList& multipliers() const;
    const char* adPlacement() const;
    int baseReward() const;
    void showMultipliers();
    void showRankTier();
    void refreshCoin();
    bool UpdateMultValue();

    void ad();
    void onAdEnd();
    void flyIcon(int worth);
    void onNoThank(bool showInter);
    void payBase();
    /// Pays up to that much of what is still on its way.
    void AddReward(int count);
    void close();

    const LevelItem* levelcfg = nullptr;  ///< The level that was played.
    Stage stage = Stage::Choosing;
    float curMultValue = 1;
    int totalBaseReward = 1;
    int unpaid = 0;       ///< Won, and not yet in the save.
    bool isFirst = true;  ///< The first end window ever, whose multiplier needs no ad.
};

}  // namespace ironlane
