#pragma once

#include "data/config/configs_manager.h"
#include "home/main_page.h"
#include "screens/bindings/main_shop_page_collect.h"

namespace ironlane {

/// The shop: daily boxes for ads, and a few offers for coins or diamonds that are drawn anew on a clock.
class ShopPage final : public MainPage {
public:
    explicit ShopPage(MainShopPageCollect uis) : uis(std::move(uis)) {}

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

private:
    void initDayFreeReward();
    void openDailyBox(const dayFreeItem& box, ui::Panel& cell);

    void initLimitTimeRefreshReward();
    void addOfferCell(const limitTimeRefreshRewardItem& offer);
    void buyOffer(const limitTimeRefreshRewardItem& offer);
    void updateLimitTimeRefresh();
    static void randomLimitTimeRefresh();

    /// Renews the countdowns of the offers for ads, a section that is switched off and so has no cells.
    void RefreshLimitTimeRewardLastTime();

    MainShopPageCollect uis;
};

}  // namespace ironlane
