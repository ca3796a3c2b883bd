#pragma once

#include "screens/bindings/main_full_screen_loading_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Blocks all touches while the game waits for something outside it.
class FullScreenLoadingWindow final
    : public BoundWindow<WinResConfig::FullScreenLoadingWindow, MainFullScreenLoadingWindowCollect> {};

}  // namespace ironlane
