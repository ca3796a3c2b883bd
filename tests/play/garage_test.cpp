/*
 * Plays the garage page through a player's taps and checks coins, levels, pieces, events and
 * labels after them. A test boots, bends the tables or the save to the case it needs, and turns to
 * the car page, so that the page is filled from the changed values. Widgets are reached by paths
 * under one prefix, and a car in the list by its place there. Stored levels count from 0 while
 * labels count from 1, so the first level-up shows as "Lv.2".
 */
#include "battle/cars/car_show.h"
#include "data/config/tuning.h"
#include "framework/logic_scene_manager.h"
#include "framework/names/texts.h"
#include "home/garage/car_attribute_window.h"
#include "platform/render/render_settings.h"
#include "play/showroom_test.h"
#include "screens/prices.h"

namespace ironlane {
namespace {

using TableExtension::GetCarAttribute;
using TableExtension::GetLanguageText;

const std::string garage = "MainWindow/CarsPage/";
const std::string firstWeapon = "CarComponentWindow/itemList/@0";

class GarageTest : public ShowroomTest {
protected:
    // The list is addressed by position, so the id is looked up in the tuned order of the garage:
    // the third id there is tapped as "@2". The id has to be in that list, otherwise the path
    // points one past its end.
    void select(int carId) {
        const IntList& cars = Tuning::GarageCars();
        tap(fmt::format("{}carList/@{}", garage, std::ranges::find(cars, carId) - cars.begin()));
    }

    /// Shows Brawler, whose only way to be unlocked is this one, in the second slot.
    void offerWay(CarUnlockWay way, int ads = 0) {
        // With the first way set to None, nothing but the second slot can unlock the car. The row
        // is changed before the page is opened and the car chosen, as both read it. The count of
        // ads matters to the AD way alone, so the other callers leave it at 0.
        setColumns(car(brawler), {{"unlockWay1", CarUnlockWay::None}, {"unlockWay2", way}, {"way2Value", ads}});
        turnTo("car");
        select(brawler);
    }

    /// Makes Pip's next level a big one.
    void bootBeforeBigLevel(int waitMinutes) {
        boot();
        // Row 1 describes the step from level 0 to level 1, the next one for a car that has just
        // been booted with no upgrades.
        setColumns(*GetCarAttribute(car(pip), 1), {{"bigBaoYang", true}, {"bigBaoYangAutoTime", waitMinutes}});
        turnTo("car");
    }

    static SceneObject* showroom() { return LogicSceneManager::Singleton().GetCurScene()->GetSceneRoot(); }
};

TEST_F(GarageTest, ALevelUpTakesExactlyItsPriceAndIsRefusedForLess) {
    boot();
    const int price = GetCarAttribute(car(pip), 1)->upgradeCoinCost();
    setCoins(price - 1);
    turnTo("car");
    EXPECT_FALSE(visible(garage + "baoyangRedPot"));
    expectRefusal(garage + "baoyangBtn", Text::TooFewCoins);
    EXPECT_EQ(Archive::GetCarLevel(pip), 0);

    // One more coin makes the balance equal to the price. With a price of 100, 99 is refused and
    // 100 is taken down to 0, which pins the comparison at its edge.
    Archive::AddCoin(1);
    EXPECT_TRUE(visible(garage + "baoyangRedPot"));
    tap(garage + "baoyangBtn");
    EXPECT_EQ(Archive::GetCoin(), 0);
    EXPECT_EQ(text(garage + "carLevelTxt"), "Lv.2");
    EXPECT_EQ(events("gt_cost_coins").at(0).at("item_num"), std::to_string(price));
    EXPECT_THAT(events("gt_car_growup").at(0),
                testing::IsSupersetOf(Params{{"car_id", "101"}, {"parts_type", "baoyang"}, {"parts_lev", "2"}}));
}

TEST_F(GarageTest, ADoubleTapNeverBuysPastTheTop) {
    boot();
    // Row 0 is the level a car starts with, so the top level is the row count less one: ten rows
    // make 9 the top. The save is put one step below, so the first tap of a pair reaches the top
    // and the second would go past it.
    const int topLevel = std::ssize(car(pip).attribute()) - 1;
    const int topModification = std::ssize(car(pip).gailiangIds()) - 1;
    Archive::Set("car_level_101", topLevel - 1);
    Archive::Set("car_gl_level_101", topModification - 1);
    setCoins(100'000);
    setPieces(pip, 100);
    turnTo("car");

    doubleTap(garage + "baoyangBtn");
    EXPECT_EQ(stored("car_level_101"), topLevel);
    // The coins left show that just one step was paid for, even if the stored level had merely
    // been held at the top.
    EXPECT_EQ(Archive::GetCoin(), 100'000 - GetCarAttribute(car(pip), topLevel)->upgradeCoinCost());
    EXPECT_TRUE(visible(garage + "baoyangMaxBtn"));

    doubleTap(garage + "gailiangBtn");
    EXPECT_EQ(stored("car_gl_level_101"), topModification);
    EXPECT_EQ(page(garage + "gailiangBtn", "state"), "full");
}

TEST_F(GarageTest, EachQuickTapOnLevelUpIsOneLevelAndNoneStartsTheAdOfTheBigOneThatTakesItsPlace) {
    boot();
    setCoins(100'000);
    turnTo("car");
    int taps = 0;
    // Looks at the row of the next level, as that row decides which button is shown. The loop ends
    // with the car one step below a big level-up.
    while (!GetCarAttribute(car(pip), Archive::GetCarLevel(pip) + 1)->bigBaoYang()) {
        tap(garage + "baoyangBtn");
        ++taps;
        EXPECT_EQ(Archive::GetCarLevel(pip), taps);
        wait(0.7);
    }
    // With a single ordinary level the loop would say little about quick taps that follow each
    // other.
    ASSERT_GT(taps, 1);
    EXPECT_TRUE(visible(garage + "bigBaoyangBtn"));
    EXPECT_FALSE(run("ui " + garage + "bigBaoyangBtn")["enabled"]) << "grey: it is not the coin button any more";
    // This tap lands while the button is still grey, as a player's would who goes on tapping the
    // same place. After the wait no ad may be running and the level has to be as before; then the
    // button is live and an ad counts.
    run("tap " + garage + "bigBaoyangBtn");
    wait(1);
    EXPECT_EQ(state()["adShowing"], false);
    EXPECT_EQ(Archive::GetCarLevel(pip), taps);

    EXPECT_TRUE(run("ui " + garage + "bigBaoyangBtn")["enabled"]);
    tapForAd(garage + "bigBaoyangBtn");
    EXPECT_EQ(Archive::GetCarLevel(pip), taps + 1);
}

TEST_F(GarageTest, ABigLevelUpIsPaidByAWatchedAd) {
    bootBeforeBigLevel(10);
    EXPECT_FALSE(visible(garage + "baoyangBtn"));
    tapForAd(garage + "bigBaoyangBtn", "skip");
    EXPECT_EQ(Archive::GetCarLevel(pip), 0);

    tapForAd(garage + "bigBaoyangBtn");
    EXPECT_EQ(Archive::GetCarLevel(pip), 1);
    EXPECT_EQ(events("gt_car_growup").at(0).at("parts_lev"), "2");
}

TEST_F(GarageTest, ABigLevelUpComesByWaitingEvenWhileTheGameIsShut) {
    bootBeforeBigLevel(1);
    wait(10);
    // Ten of the sixty seconds are gone, so 50 are left, or 49 if opening the page used up part of
    // a second.
    EXPECT_THAT(text(garage + "bigBaoyangBtn/timeTxt"), testing::AnyOf("00:00:50", "00:00:49"));
    // 10 and 52 seconds make 62, just past the one-minute wait.
    wait(52);
    EXPECT_EQ(Archive::GetCarLevel(pip), 1);
    EXPECT_TRUE(events("gt_car_growup").empty());

    // Searches on from level 1, which was just reached. If row 5 is the next big one, the loop
    // stops at 4, and after the day away the car has to be at 5, with no further levels.
    int level = 1;
    while (!GetCarAttribute(car(pip), level + 1)->bigBaoYang()) ++level;
    Archive::Set("car_level_101", level);
    select(pip);
    restart(day);
    dismissPopups();
    turnTo("car");
    EXPECT_EQ(Archive::GetCarLevel(pip), level + 1);
}

TEST_F(GarageTest, AWaitThatEndsDuringTheAdBringsOneLevel) {
    bootBeforeBigLevel(1);
    // Steps of 0.9 seconds are shorter than the clock's tick, so the label "00:00:01" can't be
    // jumped over. Seventy steps make 63 seconds, more than the wait lasts, so the loop also ends
    // if the label never shows.
    for (int frames = 0; frames < 70 && text(garage + "bigBaoyangBtn/timeTxt") != "00:00:01"; ++frames) wait(0.9);
    // The ad begins with a second left, so the wait runs out behind it. Both would bring a level;
    // the car may rise to 1 but not to 2.
    tapForAd(garage + "bigBaoyangBtn");
    EXPECT_EQ(Archive::GetCarLevel(pip), 1);
}

TEST_F(GarageTest, AModificationCostsPiecesWhateverTheLevel) {
    boot();
    // The row asks for level 15 while the car is still at 0, so a modification that goes through
    // shows that the level isn't what holds it back.
    setColumns(*TableExtension::GetCarGaiLiangAttribute(car(pip), 0), {{"remouldCostNum", 4}, {"needLevel", 15}});
    setPieces(pip, 3);
    turnTo("car");
    EXPECT_EQ(text(garage + "gailiangBtn/title2"), "3/4");
    expectRefusal(garage + "gailiangBtn", Text::TooFewPieces);

    setPieces(pip, 5);
    select(pip);
    tap(garage + "gailiangBtn");
    EXPECT_EQ(Archive::GetCarGaiLiangLevel(pip), 1);
    EXPECT_EQ(pieces(pip), 1);
}

TEST_F(GarageTest, TheFirstCarThatCanBeMergedIsPointedAtAndKeepsItsSurplus) {
    boot();
    // Twice the need and one more leaves enough for a second merge: with a need of 10, 21 pieces
    // become 11. Needle can be merged too, so the page has to choose between two cars.
    const int needed = car(brawler).unlockSuiPianCount();
    setPieces(needle, car(needle).unlockSuiPianCount());
    setPieces(brawler, 2 * needed + 1);
    turnTo("car");
    wait(1);
    EXPECT_EQ(text(garage + "carNameTxt"), "Brawler");
    EXPECT_TRUE(UIManager::Singleton().IsOpen("GuideWindow"));

    tap("GuideWindow/frameLoader");
    // The direct click follows the guide's tap at once, and the pieces would pay for another
    // merge. The count of pieces and the single event below show that only one took place.
    drive::widgetAt(garage + "hechengBtn").click();
    wait(1);
    EXPECT_TRUE(Archive::HaveCar(brawler));
    EXPECT_EQ(pieces(brawler), needed + 1);
    EXPECT_EQ(events("gt_get_car").size(), 1);

    turnTo("shop");
    turnTo("car");
    EXPECT_EQ(text(garage + "carNameTxt"), "Needle");
    EXPECT_FALSE(UIManager::Singleton().IsOpen("GuideWindow"));
}

TEST_F(GarageTest, EnoughAdsUnlockACar) {
    boot();
    offerWay(CarUnlockWay::AD, 2);
    for (const char* hidden : {"baoyangBtn", "gailiangBtn", "weaponList", "hechengBtn", "way1AdBtn"})
        EXPECT_FALSE(visible(garage + hidden)) << hidden;
    // The failed ad comes first, so "1/2" after the watched one proves that it wasn't counted.
    tapForAd(garage + "way2AdBtn", "fail");
    tapForAd(garage + "way2AdBtn");
    EXPECT_EQ(text(garage + "way2AdBtn"), "1/2");
    EXPECT_FALSE(Archive::HaveCar(brawler));

    tapForAd(garage + "way2AdBtn");
    EXPECT_TRUE(Archive::HaveCar(brawler));
    EXPECT_FALSE(visible(garage + "way2AdBtn"));
    EXPECT_EQ(events("gt_get_car").at(0).at("method"), "ads");
}

TEST_F(GarageTest, DiamondsBuyPiecesUntilTheCarCanBeMerged) {
    boot();
    const int price = configs().itemSet.GetItem(car(brawler).suiPianId())->normalPrice();
    // One piece short, so a single purchase is enough to swap the diamond button for the merge
    // button.
    setPieces(brawler, car(brawler).unlockSuiPianCount() - 1);
    setDiamonds(price - 1);
    offerWay(CarUnlockWay::Diamond);
    expectRefusal(garage + "way2DiamondBtn", Text::TooFewDiamonds);

    setDiamonds(price);
    tap(garage + "way2DiamondBtn");
    EXPECT_EQ(Archive::GetDiamond(), 0);
    EXPECT_FALSE(visible(garage + "way2DiamondBtn"));
    EXPECT_TRUE(visible(garage + "hechengBtn"));
}

TEST_F(GarageTest, TheOtherWaysLeadToTheShopAndToModesThatAreOpen) {
    boot();
    offerWay(CarUnlockWay::OpenBox);
    tap(garage + "OpenBox2Btn");
    EXPECT_EQ(state()["scene"], "ShopScene");

    offerWay(CarUnlockWay::DaFuWeng);
    expectRefusal(garage + "DaFuWeng2Btn", Text::NotOpenYet);
    offerWay(CarUnlockWay::OneLifePass);
    expectRefusal(garage + "OneLifePass2Btn", Text::NotOpenYet);

    // The larger of the two thresholds meets both, so one number opens both modes.
    Archive::SetTotalPassLevelCount(std::max(Tuning::ChallengeLevel(), Tuning::BoardLevel()));
    for (const char* step : {"onelifepass", "dafuwengopen"}) Archive::SetGuideStepCmp(step);
    tap(garage + "OneLifePass2Btn");
    until("OneLifePassInfoWindow");
    EXPECT_EQ(page("MainWindow", "page"), "battle");
    tap("OneLifePassInfoWindow/closeBtn");
    dismissPopups();

    offerWay(CarUnlockWay::DaFuWeng);
    tap(garage + "DaFuWeng2Btn");
    until("DaFuWengMainWindow");
    tap("DaFuWengMainWindow/backBtn");
    until("MainWindow");
    EXPECT_EQ(page("MainWindow", "page"), "battle");
    EXPECT_EQ(state()["scene"], "MainScene");
}

TEST_F(GarageTest, AWeaponGoesThroughAllFourStates) {
    boot();
    const int weapon = car(pip).weaponIds().front();
    // A copy, because the next line cuts the weapon's own list down to four levels. A level's row
    // holds what it takes to leave it: row 0 the coins, row 2 the modification. The weapon thus
    // passes through coins, ad and waiting for tuning, and is full at stored level 3.
    const IntList levels = configs().WeaponSet.GetItem(weapon)->levelIds();
    setColumns(*configs().WeaponSet.GetItem(weapon), {{"levelIds", IntList(levels.begin(), levels.begin() + 4)}});
    setColumns(*configs().WeaponLevelSet.GetItem(levels[2]), {{"needGaiLiangLevel", 1}});
    setCoins(configs().WeaponLevelSet.GetItem(levels[0])->upgradeCoin());
    const auto openWeapons = [&] {
        turnTo("car");
        tap(garage + "weaponList/@0");
        until("CarComponentWindow");
    };

    openWeapons();
    tap(firstWeapon + "/upgradeBtn");
    EXPECT_EQ(Archive::GetCoin(), 0);
    EXPECT_EQ(page(firstWeapon, "state"), "moreCoin");
    tapForAd(firstWeapon + "/adUpgradeBtn", "skip");
    const std::string powerBefore = text(garage + "attributeBtn/value");
    tapForAd(firstWeapon + "/adUpgradeBtn");
    EXPECT_EQ(text(garage + "weaponList/@0"), "Lv.3");
    EXPECT_NE(text(garage + "attributeBtn/value"), powerBefore);
    // The second event, as the upgrade paid with coins logged the first.
    EXPECT_EQ(events("gt_car_growup").at(1).at("parts_lev"), "3");

    EXPECT_EQ(page(firstWeapon, "state"), "needGaiLiang");
    // Coins don't help a weapon that waits for tuning, so neither of its tiles offers an upgrade.
    setCoins(100'000);
    EXPECT_EQ(page(firstWeapon, "state"), "needGaiLiang");
    EXPECT_FALSE(visible(firstWeapon + "/item/levelImage"));
    EXPECT_FALSE(visible(garage + "weaponList/@0/levelImage"));
    tap(firstWeapon + "/gailiangBtn");
    wait(1);
    EXPECT_EQ(page("MainWindow", "page"), "shop");

    Archive::AddCarGaiLiangLevel(pip);
    setCoins(100'000);
    openWeapons();
    EXPECT_TRUE(visible(firstWeapon + "/item/levelImage"));
    EXPECT_TRUE(visible(garage + "weaponList/@0/levelImage"));
    // The first tap reaches the top level and the second finds nothing left to buy. It must not
    // open a tip about missing coins.
    doubleTap(firstWeapon + "/upgradeBtn");
    EXPECT_THAT(state()["windows"], testing::Not(testing::Contains("TipsWindow"))) << "coins are not what is short";
    EXPECT_EQ(page(firstWeapon, "state"), "maxLevel");
    EXPECT_EQ(stored(fmt::format("cw101_{}", weapon)), 3);
    EXPECT_EQ(text(garage + "weaponList/@0"), GetLanguageText(Text::TopLevel));
}

TEST_F(GarageTest, StatsAddUpLevelModificationAndWeapons) {
    boot({{"car_level_101", 1}, {"car_gl_level_101", 1}});
    constexpr int engine = 210;
    setColumns(car(pip), {{"weaponIds", IntList{engine}}, {"maxAcceleration", 2000}, {"maxSpeed", 100}});
    setColumns(*GetCarAttribute(car(pip), 1), {{"maxMotorTorque", 900.0f}, {"maxRPM", 500.0f}});
    setColumns(*TableExtension::GetCarGaiLiangAttribute(car(pip), 1), {{"acceleration", 100}, {"speed", 7}});
    setColumns(*TableExtension::GetWeaponLevelItem(engine, 0), {{"effectValue", 500.0f}, {"showScale", 0.5f}});
    turnTo("car");
    tap(garage + "attributeBtn");
    until("CarAttributeWindow");

    const auto share = [](const std::string& bar, const std::string& part) {
        const std::string path = "CarAttributeWindow/" + bar;
        return drive::widgetAt(path + "/" + part).width() / drive::widgetAt(path).width();
    };
    // 900 of torque and 100 from the modification make 1000, half of the maximum of 2000; the
    // weapon's 500 is a quarter of it. The text shows both at half their size, 500 and +250.
    EXPECT_THAT(text("CarAttributeWindow/accTxt"), testing::ContainsRegex(" 500 .*\\+250"));
    EXPECT_FLOAT_EQ(share("accProgress", "bar2Image"), 0.5f);
    EXPECT_FLOAT_EQ(share("accProgress", "bar1Image"), 0.25f);
    // 500 and 7 make 507, far above the maximum of 100, so the bar has to stop at its full width.
    // The weapon adds nothing to speed.
    EXPECT_THAT(text("CarAttributeWindow/speedTxt"), testing::ContainsRegex(" 507 .*\\+0"));
    EXPECT_FLOAT_EQ(share("speedProgress", "bar2Image"), 1);

    run("press 0.5 0.05");
    run("lift");
    until("MainWindow", 1);
}

TEST_F(GarageTest, TheWarehouseListsItsItemsEvenWhenThereAreNone) {
    boot();
    for (const itemItem& item : configs().itemSet.getList())
        setColumns(item, {{"showInBackage", item.id() == ItemId::Candy || item.id() == car(needle).suiPianId()}});
    setPieces(needle, 7);
    turnTo("car");
    tap(garage + "cangkuBtn");
    until("PackWindow");
    EXPECT_EQ(run("ui PackWindow/itemList")["children"].size(), 2);
    EXPECT_EQ(text("PackWindow/itemList/@0/countTxt"), "x0");
    EXPECT_EQ(text("PackWindow/itemList/@1/countTxt"), "x7");
}

TEST_F(GarageTest, TheChosenCarRacesWithItsUpgradesUnlessItIsNotOwned) {
    boot({{"havacar_102", 1}, {"item_2", 100'000}});
    turnTo("car");
    select(brawler);
    turnTo("battle");
    const double healthBefore = state()["player"]["maxHp"];

    turnTo("car");
    tap(garage + "baoyangBtn");
    select(needle);
    turnTo("battle");
    EXPECT_EQ(Archive::GetCurSelectCarId(), brawler);
    // Compares the gain and not the health itself, so whatever else adds the same amount before
    // and after the upgrade cancels out.
    EXPECT_NEAR(state()["player"]["maxHp"].get<double>() - healthBefore,
                GetCarAttribute(car(brawler), 1)->HP() - GetCarAttribute(car(brawler), 0)->HP(), 0.01);
}

TEST_F(GarageTest, TheShowroomIsKeptAndTurnsOneCarOnTheSpot) {
    boot();
    turnTo("car");
    const Ref<SceneObject> room = showroom();
    EXPECT_FALSE(renderSettings().fog.enabled);
    turnTo("battle");
    EXPECT_FALSE(room->isActive());
    EXPECT_TRUE(renderSettings().fog.enabled);
    turnTo("car");
    // The same object has to come back: leaving the page only switched it off, and a room built
    // anew would fail here.
    ASSERT_EQ(showroom(), room.get());

    for (const int id : Tuning::GarageCars()) {
        SCOPED_TRACE(id);
        select(id);
        const auto shown = room->componentsInChildren<CarShow>();
        ASSERT_EQ(shown.size(), 1);
        const SceneObject& model = shown[0]->object();
        const Vector3 heading = model.forward();
        wait(13);
        EXPECT_LT(length(model.position() - room->position()), 0.3f);
        EXPECT_GT(model.up().y, 0.99f);
        // The dot product of two headings is the cosine of the angle between them, so below 0 the
        // car has turned more than 90 degrees. The checks above it make sure that it neither
        // drifted nor tipped over.
        EXPECT_LT(dot(model.forward(), heading), 0);
    }
}

TEST_F(GarageTest, AnotherCarHoldsTheStageWhereItHadTurnedUntilTheCarHasSettled) {
    boot();
    turnTo("car");
    const SceneObject& stage = *showroom()->find("CarRoot");
    wait(6);
    const Vector3 facing = stage.forward();
    select(needle);
    wait(1.5);
    // A cosine above 0.9999 allows less than one degree of turning, so the stage is as good as
    // still. Below 0.99, three seconds after the choice, it has moved on by more than 8 degrees.
    EXPECT_GT(dot(stage.forward(), facing), 0.9999f);
    wait(1.5);
    EXPECT_LT(dot(stage.forward(), facing), 0.99f);
}

}  // namespace
}  // namespace ironlane
