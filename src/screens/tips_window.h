#pragma once

#include "screens/bindings/main_tips_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// A line of text that hides itself.
class TipsWindow final : public BoundWindow<WinResConfig::TipsWindow, MainTipsWindowCollect> {
public:
    static constexpr int ShowText = 1;  ///< The message, with a `std::string`.
    static constexpr int StayFor = 2;   ///< A message, with the seconds that the present text stays, as a `float`.

    void HandleMessage(int msgId, const std::any& para) override;

private:
    void hideAfter(float seconds);
    void fadeOut();
};

}  // namespace ironlane
