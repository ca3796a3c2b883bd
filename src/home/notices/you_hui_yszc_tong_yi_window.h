#pragma once

#include "screens/bindings/main_you_hui_yszc_tong_yi_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// The privacy policy, to agree to (tong yi) before the game starts.
class YouHuiYSZCTongYiWindow final
    : public BoundWindow<WinResConfig::YouHuiYSZCTongYiWindow, MainYouHuiYSZCTongYiWindowCollect> {
public:
    void OnInit() override;
    void OnSystemBackKey() override { CloseSelf(); }

private:
    void agree();
};

}  // namespace ironlane
