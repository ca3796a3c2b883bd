#pragma once

#include "screens/bindings/main_da_fu_weng_zhi_ding_shai_zi_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// The designated die (zhi ding shai zi): an ad buys a throw of the chosen face.
class DaFuWengZhiDingShaiZiWindow final
    : public ClosableWindow<WinResConfig::DaFuWengZhiDingShaiZiWindow, MainDaFuWengZhiDingShaiZiWindowCollect> {
public:
    void OnInit() override;

private:
    void choose(int face);
};

}  // namespace ironlane
