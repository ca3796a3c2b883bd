#pragma once

#include "data/config/configs_manager.h"
#include "screens/bindings/main_lan_tu_shop_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// The blueprint (lan tu) shop after a won try-out run. It offers one piece of the car that is closest to being
/// unlocked, on the left, and one of the tried car, on the right.
class LanTuShopWindow final : public BoundWindow<WinResConfig::LanTuShopWindow, MainLanTuShopWindowCollect> {
public:
    void OnInit() override;

private:
    void chooseCars();
    void showCards(bool animate);
    void initCardInfo(const MainHeChengStateCollect& card, const CarItem& car, bool animate);
    bool isOnOffer(const ui::Button& button) const { return !IsClose() && button.visible(); }
    void OnDiamond();
    void OnAd();
    void onDirectGet();
    void onAdGetDiamond();
    /// Adds a piece to one side and hides the button that gave it. An empty `method` logs nothing.
    void givePiece(bool isLeft, ui::Button& usedButton, std::string_view method);
    void flyIcon(bool isLeft);
    void goToGarage();
    const itemItem& pieceOf(bool isLeft) const;

    int leftCarId = 0;
    int rightCarId = 0;
};

}  // namespace ironlane
