#pragma once

#include "screens/bindings/main_watch_ad_reward_item_collect.h"
#include "screens/bindings/main_watch_ad_reward_window_collect.h"
#include "screens/closable_window.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {

/// Three rewards a day, each for a number of ads watched on that day.
class WatchAdRewardWindow final
    : public ClosableWindow<WinResConfig::WatchAdRewardWindow, MainWatchAdRewardWindowCollect> {
public:
    void OnInit() override;

private:
    struct Slot {
        int id = 0;  ///< Its position among the slots of the day.
        const watchAdRewardItem* cfg = nullptr;
        MainWatchAdRewardItemCollect itemUis;
        UIManagerExtension::RewardRows rewards;
    };

    void addSlot(int id, const watchAdRewardItem& cfg);
    bool canClaim(const Slot& slot) const;
    void showState(const Slot& slot) const;
    void claim(const Slot& slot) const;

    int dayAdCount = 0;  ///< Ads watched today, when the window opened.
};

}  // namespace ironlane
