#pragma once

#include "screens/bindings/main_pack_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// The warehouse: how many of each item the player has.
class PackWindow final : public DismissibleWindow<WinResConfig::PackWindow, MainPackWindowCollect> {
public:
    void OnInit() override;
};

}  // namespace ironlane
