#pragma once

#include "data/table_extension.h"
#include "play/rewards_test.h"

namespace ironlane {

/// A player on the way to the garage or a shop. Prices are read from the tables, so they may be tuned freely.
class ShowroomTest : public RewardsTest {
protected:
    static constexpr int pip = 101;
    static constexpr int brawler = 102;
    static constexpr int needle = 104;

    static const CarItem& car(int id) { return *configs().CarSet.GetItem(id); }
    static int pieces(int carId) { return Archive::GetItemCount(car(carId).suiPianId()); }
    static void setPieces(int carId, int count) { Archive::SetItemCount(car(carId).suiPianId(), count); }
    static void setCoins(int count) { Archive::SetItemCount(ItemId::Coin, count); }
    static void setDiamonds(int count) { Archive::SetItemCount(ItemId::Diamond, count); }

    /// `tab` is "car", "battle" or "shop".
    void turnTo(const std::string& tab) {
        tap("MainWindow/" + tab + "Btn");
        wait(0.2);
    }

    /// The tap is answered by that tip, which is then given time to go.
    void expectRefusal(const std::string& path, int tipId) {
        tap(path);
        EXPECT_EQ(text("TipsWindow/tipTxt"), TableExtension::GetLanguageText(tipId));
        wait(2);
    }

    /// `outcome` is "watch", "skip" or "fail".
    void tapForAd(const std::string& path, const std::string& outcome = "watch") {
        run("ads " + outcome);
        tap(path);
        wait(6);
    }
};

}  // namespace ironlane
