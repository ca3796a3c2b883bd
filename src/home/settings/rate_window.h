#pragma once

#include "screens/bindings/main_rate_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Asks whether the player likes the game, and leads one who does to the store's review.
class RateWindow final : public BoundWindow<WinResConfig::RateWindow, MainRateWindowCollect> {
public:
    void like();
    void dislike() { Back(); }
    void Back() { CloseSelf(); }

    void OnInit() override;
    void OnClose() override { onCloseCall(); }
    void HandleMessage(int msgId, const std::any& para) override;

private:
    Action onCloseCall;
};

}  // namespace ironlane
