/*
 * Buys from the shop page: the daily box that is paid for with an ad, and the offers that are
 * drawn anew at intervals. Tests first rewrite the reward and offer tables and the draw weights,
 * then turn to the shop, so that the stock and the sums are known. A purchase opens the box
 * window, which `closeBox` has to clear away before the shop can be used again.
 */
#include "data/config/tuning.h"
#include "framework/names/texts.h"
#include "play/showroom_test.h"
#include "screens/prices.h"

namespace ironlane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

const std::string shop = "MainWindow/ShopPage/page/";
// Built from `shop`, so it must stay below it: constants of one source file are initialised from
// top to bottom.
const std::string offers = shop + "limitTimeRefreshList";

class ShopTest : public ShowroomTest {
protected:
    void closeBox() {
        until("OpenBaoXiangWindow");
        // Lets the prizes come out first. Which of the two buttons is shown depends on how the box
        // was opened.
        wait(3);
        tap(visible("OpenBaoXiangWindow/okBtn") ? "OpenBaoXiangWindow/okBtn" : "OpenBaoXiangWindow/closeBtn");
        wait(1);
    }

    std::size_t offerCount() { return run("ui " + offers)["children"].size(); }

    /// The next draw has only these to choose from.
    static void stockOnly(const IntList& ids) {
        // The weight is how often the id is listed, so 0 for the others. Offers already drawn stay
        // as they are.
        for (const auto& offer : configs().limitTimeRefreshRewardSet.getList())
            setColumns(offer, {{"weights", static_cast<int>(std::ranges::count(ids, offer.id()))}});
    }
};

TEST_F(ShopTest, ADailyBoxOpensAgainUpToItsLimit) {
    boot();
    rewardCoinsOnly({1, 10});
    setColumns(configs().dayFreeSet.getList().front(),
               {{"rewardPoolIds", IntList{1, 10}}, {"randomCount", 5}, {"dayLimitCount", 2}});
    const std::string box = shop + "dayFreeList/@0/";
    turnTo("shop");
    tapForAd(box + "adBtn", "fail");
    // The mark is still 0, so this also says that a new player has no coins.
    EXPECT_EQ(coinsGained(), 0);

    tapForAd(box + "adBtn");
    // 1 + 10. Five are to be drawn from a pool of two, and each is paid once.
    EXPECT_EQ(coinsGained(), 11);
    EXPECT_EQ(text(box + "freeCountTxt"), "1/2 left today");
    wait(2);
    tapForAd("OpenBaoXiangWindow/againBtn");
    wait(2);
    EXPECT_EQ(coinsGained(), 11);
    // The second box used up the limit of 2.
    EXPECT_FALSE(visible("OpenBaoXiangWindow/againBtn"));
    closeBox();
    EXPECT_EQ(text(box + "freeCountTxt"), "0/2 left today");
    EXPECT_EQ(run("ui " + box + "adBtn")["enabled"], false);
}

TEST_F(ShopTest, AnOfferIsBoughtOnceInItsOwnCurrency) {
    boot();
    rewardCoinsOnly({7});
    const auto& table = configs().limitTimeRefreshRewardSet;
    setColumns(*table.GetItem(1), {{"itemType", 2}, {"costCount", 30}, {"rewardIds", IntList{7}}});
    setColumns(*table.GetItem(2), {{"itemType", 1}, {"costCount", 50}, {"rewardIds", IntList{7}}});
    stockOnly({1, 2});
    turnTo("shop");
    const IntList drawn = Archive::GetLimitTimeLiBaoItemIds();
    ASSERT_THAT(drawn, UnorderedElementsAre(1, 2));
    // The draw may come in either order, so the buttons are found by the place of their offer.
    const std::string forDiamonds = offers + (drawn[0] == 1 ? "/@0" : "/@1") + "/diamondBtn";
    const std::string forCoins = offers + (drawn[0] == 2 ? "/@0" : "/@1") + "/coinBtn";

    setDiamonds(29);
    expectRefusal(forDiamonds, Text::TooFewDiamonds);
    expectRefusal(forCoins, Text::TooFewCoins);
    EXPECT_EQ(offerCount(), 2);

    setDiamonds(60);
    setCoins(100);
    tap(forDiamonds);
    // Sent as a plain command, because `tap` would fail if the box took the touch. The coins end
    // at 100 + 7, so the other offer wasn't bought.
    run("tap " + offers + "/@0/coinBtn");
    closeBox();
    EXPECT_EQ(Archive::GetDiamond(), 30);
    EXPECT_EQ(Archive::GetCoin(), 107);
    EXPECT_THAT(Archive::GetLimitTimeLiBaoItemIds(), ElementsAre(2));
    EXPECT_EQ(offerCount(), 1);
}

TEST_F(ShopTest, ADoubleTapBuysOneOffer) {
    boot();
    rewardCoinsOnly({7});
    for (const int id : {1, 2}) {
        setColumns(*configs().limitTimeRefreshRewardSet.GetItem(id),
                   {{"itemType", 1}, {"costCount", 30}, {"rewardIds", IntList{7}}});
    }
    stockOnly({1, 2});
    turnTo("shop");
    setCoins(100);
    doubleTap(offers + "/@0/coinBtn");
    closeBox();
    // 100 - 30 + 7. The coins would have paid for both offers, which would leave 54.
    EXPECT_EQ(Archive::GetCoin(), 77);
    EXPECT_EQ(offerCount(), 1);
}

TEST_F(ShopTest, OffersLastAcrossARestartAndAreDrawnAnewOnTime) {
    boot();
    turnTo("shop");
    const IntList drawn = Archive::GetLimitTimeLiBaoItemIds();
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 4);

    restart(60);
    dismissPopups();
    stockOnly({1, 2, 101});
    // Leaves 5 seconds before the next draw; turning to the shop uses up a little of them, hence
    // 04 or 05. The new weights must not touch the old offers yet.
    run(fmt::format("clock {}", Tuning::OfferRefreshSeconds() - Archive::GetLimitTimeRefreshLastPassTime() - 5));
    turnTo("shop");
    EXPECT_THAT(text(shop + "limitTimeRefreshBtn"), testing::ContainsRegex("00:00:0[45]"));
    EXPECT_EQ(Archive::GetLimitTimeLiBaoItemIds(), drawn);

    wait(6);
    EXPECT_THAT(Archive::GetLimitTimeLiBaoItemIds(), UnorderedElementsAre(1, 2, 101));
    EXPECT_EQ(offerCount(), 3);
}

TEST_F(ShopTest, AStoredOfferThatNoLongerExistsIsSkipped) {
    boot({{"LimitTimeLiBaoItemIds", "1_9999_2"}});
    // Marks the stored offers as fresh, so that opening the shop shows them and doesn't draw
    // others.
    Archive::UpdateLimitTimeRefreshLastTime();
    turnTo("shop");
    EXPECT_EQ(offerCount(), 2);
}

}  // namespace
}  // namespace ironlane
