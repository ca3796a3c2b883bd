#pragma once

#include "screens/bindings/main_open_bao_xiang_window_collect.h"
#include "screens/bound_window.h"
#include "screens/reward_item.h"

namespace ironlane {

/// Shows granted rewards coming out of a treasure box (bao xiang), and may offer another box for an ad.
class OpenBaoXiangWindow final : public BoundWindow<WinResConfig::OpenBaoXiangWindow, MainOpenBaoXiangWindowCollect> {
public:
    void OnInit() override;
    void OnClose() override;
    void HandleMessage(int msgId, const std::any& para) override;

private:
    void again();

    RewardList datas;  ///< What the box held.
    Action againCall;  ///< Opens another box; empty when there is none to offer.
};

}  // namespace ironlane
