#pragma once

#include "screens/bindings/main_self_info_query_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// Tells the player which game this is, and where it came from.
class SelfInfoQueryWindow final
    : public ClosableWindow<WinResConfig::SelfInfoQueryWindow, MainSelfInfoQueryWindowCollect> {
public:
    void OnInit() override;
};

}  // namespace ironlane
