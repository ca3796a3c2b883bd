#pragma once

#include "screens/bindings/main_idfa_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// A notice about ad tracking, which closes by itself.
class IDFAWindow final : public BoundWindow<WinResConfig::IDFAWindow, MainIDFAWindowCollect> {
public:
    void OnInit() override;
    /// However it closes, it has been seen.
    void OnClose() override;
};

}  // namespace ironlane
