#pragma once

#include "screens/bindings/main_you_hui_yszc_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// The privacy policy (yin si zheng ce), to read.
class YouHuiYSZCWindow final : public ClosableWindow<WinResConfig::YouHuiYSZCWindow, MainYouHuiYSZCWindowCollect> {};

}  // namespace ironlane
