#pragma once

#include <optional>

#include "screens/bindings/main_pause_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// Holds the game still from its first message until it is hidden or closed.
class PauseWindow final : public DismissibleWindow<WinResConfig::PauseWindow, MainPauseWindowCollect> {
public:
    static constexpr int StopTime = 2;

    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void OnClose() override;
    void HandleMessage(int msgId, const std::any& para) override;

private:
    void backToMain();

    std::optional<float> oldTimeScale;  ///< While it has time stopped.
};

}  // namespace ironlane
