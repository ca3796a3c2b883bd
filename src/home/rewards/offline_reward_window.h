#pragma once

#include "screens/bindings/main_offline_reward_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Pays the coins that were earned while the game was away, or a multiple of them for an ad.
class OfflineRewardWindow final
    : public BoundWindow<WinResConfig::OfflineRewardWindow, MainOfflineRewardWindowCollect> {
public:
    void OnInit() override;
    void OnShown() override;
    void OnSystemBackKey() override { CloseSelf(); }
    void HandleMessage(int msgId, const std::any& para) override;

private:
    void claim() { pay(baseRewad); }
    void claimMultiple();
    void pay(int coins);

    int offlineTime = 0;  ///< Minutes away.
    int baseRewad = 0;    ///< Coins.
    int multRewad = 0;    ///< Coins after an ad.
};

}  // namespace ironlane
