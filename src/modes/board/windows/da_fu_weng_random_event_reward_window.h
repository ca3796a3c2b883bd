#pragma once

#include "data/config/reward_rows.h"
#include "screens/bindings/main_da_fu_weng_random_event_reward_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// A random find, and more of it for an ad. Taking one of the two is the only way out.
class DaFuWengRandomEventRewardWindow final
    : public BoundWindow<WinResConfig::DaFuWengRandomEventRewardWindow, MainDaFuWengRandomEventRewardWindowCollect> {
public:
    void OnInit() override;

private:
    void take(int count);

    const Data::Config::dafuwenRandomEventItem* event = nullptr;
};

}  // namespace ironlane
