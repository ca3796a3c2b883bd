#pragma once

#include "screens/bindings/main_da_fu_weng_buy_shai_zi_count_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// Sells dice (shai zi) for diamonds or for an ad.
class DaFuWengBuyShaiZiCountWindow final
    : public ClosableWindow<WinResConfig::DaFuWengBuyShaiZiCountWindow, MainDaFuWengBuyShaiZiCountWindowCollect> {
public:
    void OnInit() override;

private:
    void buyWithDiamonds();
    void buyWithAd();
    /// Adds the dice, and lets them fly to the roll button from `startUIObj`, which may be null.
    static void GetShaiZi(const ui::Widget* startUIObj, int count);
};

}  // namespace ironlane
