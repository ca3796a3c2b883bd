#pragma once

#include "screens/bindings/main_da_fu_weng_bao_xiang_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Shows what the big box (bao xiang) has paid. Confirming it replaces the board.
class DaFuWengBaoXiangWindow final
    : public BoundWindow<WinResConfig::DaFuWengBaoXiangWindow, MainDaFuWengBaoXiangWindowCollect> {
public:
    void OnInit() override;
    void HandleMessage(int msgId, const std::any& para) override;

private:
    void confirm();
};

}  // namespace ironlane
