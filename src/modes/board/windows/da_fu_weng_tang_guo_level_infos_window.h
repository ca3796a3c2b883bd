#pragma once

#include "screens/bindings/main_da_fu_weng_tang_guo_level_infos_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// The ladder of candy (tang guo) levels, the highest on top.
class DaFuWengTangGuoLevelInfosWindow final
    : public ClosableWindow<WinResConfig::DaFuWengTangGuoLevelInfosWindow, MainDaFuWengTangGuoLevelInfosWindowCollect> {
public:
    void OnInit() override;
};

}  // namespace ironlane
