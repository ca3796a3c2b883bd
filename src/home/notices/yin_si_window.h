#pragma once

#include "screens/bindings/main_yin_si_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// The privacy (yin si) menu.
class YinSiWindow final : public ClosableWindow<WinResConfig::YinSiWindow, MainYinSiWindowCollect> {
public:
    void OnInit() override;
};

}  // namespace ironlane
