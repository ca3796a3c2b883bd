#pragma once

#include "screens/bindings/main_guide_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Dims everything but one widget and points at it, until that widget is tapped or can't be tapped any more.
class GuideWindow final : public BoundWindow<WinResConfig::GuideWindow, MainGuideWindowCollect> {
public:
    static constexpr int SetTarget = 1;  ///< A message, with a `Ref<ui::Widget>`.
    static constexpr int SetStep = 2;    ///< A message, with a `std::string`.

    void HandleMessage(int msgId, const std::any& para) override;
    void OnClose() override;

private:
    void follow(ui::Widget* target);
    bool isTargetUsable() const;
    void UpdateTargetPos();
    void delayCheck();
    void onFrameTapped();
    void Back();

    std::string targetWin;      ///< The window that holds the target.
    Ref<ui::Widget> targetObj;  ///< What the player should tap.
    std::string stepName;       ///< What that tap completes.
};

}  // namespace ironlane
