/*
 * Follows the offer to try out a car, from the window that makes it to the blueprint shop that
 * sells the pieces to keep it. The tests set the design rows and the player's pieces first, then
 * load the level so that the offer or the shop is built from them. The car on trial is held by the
 * level runtime, where 0 stands for none.
 */
#include "battle/level/level_runtime.h"
#include "data/config/tuning.h"
#include "framework/logic_scene_manager.h"
#include "framework/names/texts.h"
#include "play/showroom_test.h"
#include "screens/prices.h"

namespace ironlane {
namespace {

const std::string blueprints = "LanTuShopWindow/";

class TryOutTest : public ShowroomTest {
protected:
    /// Loads the level again, with Needle on offer.
    void awaitOffer() {
        // The level's own design row is changed, which has to happen before the message that loads
        // the level.
        setColumns(*Archive::GetCurLevelItem(), {{"tryRandomCarIds", IntList{needle}}});
        LogicSceneManager::Singleton().SendMessage(SceneMessage::LoadLevel);
        until("TryOutWindow");
    }

    static int triedCar() { return LevelRuntime::Singleton()->tryOutCarId; }

    void openBlueprintShop() {
        // The car is put on trial directly, without the offer window or a won level.
        LevelRuntime::Singleton()->CreateTryOutCar(needle);
        run("open LanTuShopWindow");
        until("LanTuShopWindow");
    }

    std::string carOnCard(const std::string& card) { return run("ui " + blueprints + card + "/iconLoader")["url"]; }
};

TEST_F(TryOutTest, TheFirstOfferLeadsThroughAWinAndTheBlueprintShopToTheGarage) {
    boot();
    // Needle is left one piece short, so the single piece from the shop is enough to unlock it.
    setPieces(needle, car(needle).unlockSuiPianCount() - 1);
    awaitOffer();
    // The first offer can't be closed and shows no ad icon; the check for `ad_play` below confirms
    // that it was free.
    EXPECT_FALSE(visible("TryOutWindow/closeBtn"));
    EXPECT_FALSE(visible("TryOutWindow/adBtn/adLoader"));
    // The second tap must not count as another trial, so the count below stays at 1.
    doubleTap("TryOutWindow/adBtn");
    until("MainWindow");
    EXPECT_EQ(triedCar(), needle);
    EXPECT_EQ(Archive::GetTryOutCarCount(needle), 1);
    EXPECT_TRUE(events("ad_play").empty());

    ASSERT_EQ(run("autoplay 120")["top"], "EndWindow");
    until("LanTuShopWindow");
    EXPECT_FALSE(visible(blueprints + "adBtn"));
    doubleTap(blueprints + "directGetBtn");
    EXPECT_EQ(pieces(needle), car(needle).unlockSuiPianCount());

    // This call discards what the win brought, so the next one measures the merge alone.
    coinsGained();
    tap(blueprints + "item2/mergeBtn");
    wait(4);
    EXPECT_GT(coinsGained(), 0);
    EXPECT_EQ(state()["scene"], "CarsScene");
    tap("GuideWindow/frameLoader");
    wait(1);
    turnTo("battle");
    // The car that was only lent is now owned and selected, and the trial is over.
    EXPECT_EQ(Archive::GetCurSelectCarId(), needle);
    EXPECT_EQ(triedCar(), 0);
}

TEST_F(TryOutTest, LaterOffersNeedAnAdAndEveryFewPayAReward) {
    // With the first offer behind the player and two trials counted, the next one is the third of
    // three.
    boot({{"FirstTryOut", 1}, {"try_out_car104", 2}});
    rewardCoinsOnly({50});
    setColumns(car(needle), {{"trialNum", 3}, {"trialReward", 50}});
    awaitOffer();
    EXPECT_EQ(text("TryOutWindow/countProgress"), "2/3");
    // A failed ad neither lends the car nor adds to the count, which is still 2 after the window
    // is closed.
    tapForAd("TryOutWindow/adBtn", "fail");
    tap("TryOutWindow/closeBtn");
    until("MainWindow");
    EXPECT_EQ(triedCar(), 0);
    EXPECT_EQ(Archive::GetTryOutCarCount(needle), 2);

    awaitOffer();
    // The watched ad takes the count from 2 to 3, which equals `trialNum`, so the reward is paid
    // and the count goes back to 0.
    tapForAd("TryOutWindow/adBtn");
    EXPECT_EQ(triedCar(), needle);
    EXPECT_EQ(coinsGained(), 50);
    EXPECT_EQ(Archive::GetTryOutCarCount(needle), 0);
}

TEST_F(TryOutTest, TheBlueprintShopOffersEachThingOnce) {
    boot({{"FirstOpenLanTuShop", 0}});
    const int price = configs().itemSet.GetItem(car(brawler).suiPianId())->discountPrice();
    // Five pieces short, so buying one doesn't complete the car.
    const int owned = car(brawler).unlockSuiPianCount() - 5;
    setPieces(brawler, owned);
    // One diamond below the price is the closest case that must still be refused.
    setDiamonds(price - 1);
    openBlueprintShop();
    EXPECT_THAT(carOnCard("item1"), testing::HasSubstr("car_102"));
    EXPECT_EQ(page(blueprints + "item1", "state"), "wait");
    expectRefusal(blueprints + "diamondBuyBtn", Text::TooFewDiamonds);

    // The diamonds would pay for two pieces, but the double tap may buy only one. That leaves 2 *
    // price - price, to which the ad adds its diamonds below.
    setDiamonds(2 * price);
    doubleTap(blueprints + "diamondBuyBtn");
    EXPECT_EQ(pieces(brawler), owned + 1);
    EXPECT_EQ(page(blueprints + "item1", "state"), "will");
    // The skipped ad gives nothing and leaves the button in place, so Needle has exactly one piece
    // after the second ad.
    tapForAd(blueprints + "adBtn", "skip");
    tapForAd(blueprints + "adBtn");
    tapForAd(blueprints + "adGetDiamondBtn");
    EXPECT_EQ(pieces(needle), 1);
    EXPECT_EQ(Archive::GetDiamond(), price + Tuning::BlueprintAdDiamonds());
    for (const char* used : {"diamondBuyBtn", "adBtn", "directGetBtn", "adGetDiamondBtn"})
        EXPECT_FALSE(visible(blueprints + used)) << used;
}

TEST_F(TryOutTest, WithNothingLeftToCollectTheLeftCardShowsALowerGrade) {
    boot();
    // `GetCar` makes the player own each car of the garage, which leaves no piece worth offering.
    for (const int id : Tuning::GarageCars()) Archive::GetCar(id);
    openBlueprintShop();
    EXPECT_THAT(carOnCard("item1"), testing::ContainsRegex("car_10[123]"));
}

}  // namespace
}  // namespace ironlane
