/*
 * Plays the dice board through its windows and checks what rolls, fights, ads and boxes do to the
 * token, the items and the stored progress. A test first writes the stored board and then opens it
 * from the home screen, so that layout and position are there when it loads. Rolls mostly use the
 * designated die, which makes the landing grid certain. Gains are taken as differences: a bare
 * call to itemsGained() or coinsGained() discards what came before.
 */
#include "data/table_extension.h"
#include "modes/board/car_da_fu_weng.h"
#include "play/board_test.h"

namespace ironlane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

const std::string buyWindow = "DaFuWengBuyShaiZiCountWindow";
const std::string faceWindow = "DaFuWengZhiDingShaiZiWindow";
const std::string eventWindow = "DaFuWengRandomEventRewardWindow";
const std::string boxWindow = "DaFuWengBaoXiangWindow";
const std::string ladderWindow = "DaFuWengTangGuoLevelInfosWindow";
const std::string wonWindow = "DaFuWengAIBattleSuccessWindow";
const std::string lostWindow = "DaFuWengAIBattleFailWindow";
const std::string giveUpWindow = "DaFuWengAIBattleGiveUpTipWindow";

class BoardWindowsTest : public BoardTest {
protected:
    static constexpr int enemyGrid = 3;

    // Lays the board with the token on `grid`, counted from 1. Call it before enterBoard(), which
    // puts the token where the stored index says.
    void startOn(std::map<int, int> rows = {}, int grid = 1) {
        bootForBoard();
        layBoard(std::move(rows));
        Archive::SetDaFuWengHostLastGridIndex(grid);
    }

    /// Level n pays 100 n coins.
    static void candyLevelsNeed(const IntList& needs) {
        std::vector<std::pair<int, Columns>> rows;
        for (int level = 1; const int need : needs) {
            rows.push_back(
                {level, {{"needCount", need}, {"rewardItemId", ItemId::Coin}, {"rewardCount", 100 * level}}});
            ++level;
        }
        // The new rows are the whole ladder: needs of {10, 20} give level 1 for 10 candies and 100
        // coins, and level 2 for 20 candies and 200 coins.
        setRows(configs().dafuwenTangGuoLevelRewardSet, rows);
    }

    /// Runs into an enemy that is that much stronger than the token; returns the token's power.
    int fightWithHandicap(int handicap) {
        // The board has to be open first, since the host and the enemy are looked up in it. Two
        // steps from grid 1 reach grid 3, so the caller must have started there and laid an enemy
        // on enemyGrid.
        enterBoard();
        const int power = board().host->zhanliValue();
        enemyOn(enemyGrid)->component<CarDaFuWeng>()->SetZhanLi(power + handicap);
        throwExactly(enemyGrid - 1);
        return power;
    }

    static SceneObject* enemyOn(int grid) { return board().gridDatasRoot->find(std::to_string(grid)); }

    // Puts the ads back to being watched afterwards, so that a later tap on the same button pays
    // out.
    void tapForSkippedAd(const std::string& path) {
        run("ads skip");
        tap(path);
        wait(6);
        run("ads watch");
    }

    std::vector<std::string> adsOffered() {
        std::vector<std::string> placements;
        for (const Params& event : events("ad_button_show")) placements.push_back(event.at("ad_position"));
        return placements;
    }
};

TEST_F(BoardWindowsTest, TheGuidePointsAtTheRollButtonOnceTheBoardStandsAndOnlyOnce) {
    // bootForBoard() adds its own 1 with emplace, which leaves an existing key alone, so the 0
    // given here stays and the guide is still due.
    bootForBoard({{"guide_dafuwengshaizi", 0}});
    layBoard();
    openFromHome("dafuwenBtn", hud);
    // The board isn't in Play yet, so this early tap must neither spend a die nor bring up the
    // guide.
    tap(hud + "/saiziBtn");
    EXPECT_THAT(state()["windows"], testing::Not(testing::Contains("GuideWindow")));
    untilBoardIs(DaFuWengState::Play);
    EXPECT_THAT(itemsGained(), IsEmpty());

    wait(0.3);
    tap("GuideWindow/frameLoader");
    EXPECT_EQ(board().GetState(), DaFuWengState::UseShaiZi);
    EXPECT_EQ(itemsGained(), (Items{{ItemId::Die, -1}}));

    back();
    dismissPopups();
    enterBoard();
    wait(0.3);
    EXPECT_THAT(state()["windows"], ElementsAre(hud));
}

TEST_F(BoardWindowsTest, WithoutDiceARollOffersThemForDiamondsOrAnAd) {
    startOn();
    Archive::SetItemCount(ItemId::Die, 0);
    // One diamond short of two purchases: at a price of 50 that would be 99, so the first leaves
    // 49 and the second is refused.
    Archive::SetItemCount(ItemId::Diamond, 2 * Tuning::DicePrice() - 1);
    enterBoard();
    itemsGained();
    forgetEvents();
    tap(hud + "/saiziBtn");
    until(buyWindow);
    EXPECT_EQ(board().GetState(), DaFuWengState::Play);
    EXPECT_THAT(adsOffered(), ElementsAre("DFWPurchaseDice"));
    EXPECT_EQ(text(buyWindow + "/diamondBtn"), std::to_string(Tuning::DicePrice()));

    tap(buyWindow + "/diamondBtn");
    EXPECT_EQ(itemsGained(), (Items{{ItemId::Diamond, -Tuning::DicePrice()}, {ItemId::Die, Tuning::DiceBought()}}));
    for (const char* event : {"gt_get_coins", "gt_cost_coins"})
        EXPECT_EQ(events(event).at(0).at("method"), "dafuwong_buy_gem");

    tap(buyWindow + "/diamondBtn");
    EXPECT_EQ(text("TipsWindow/tipTxt"), TableExtension::GetLanguageText(1203));
    wait(2);
    tapForSkippedAd(buyWindow + "/adBtn");
    EXPECT_THAT(itemsGained(), IsEmpty());

    tap(buyWindow + "/adBtn");
    sitThroughAd();
    EXPECT_EQ(itemsGained(), (Items{{ItemId::Die, Tuning::DiceForAd()}}));
    back();
    until(hud);
    EXPECT_EQ(text(hud + "/saiziBtn"), std::to_string(Tuning::DiceBought() + Tuning::DiceForAd()));
    EXPECT_EQ(text(hud + "/diamondBtn"), std::to_string(Tuning::DicePrice() - 1));
}

TEST_F(BoardWindowsTest, TheDesignatedDieTakesAWholeAdAndNoDie) {
    startOn();
    enterBoard();
    tap(hud + "/zhidingsaiziBtn");
    until(faceWindow);
    tapForSkippedAd(faceWindow + "/itemList/@3");
    EXPECT_EQ(board().GetState(), DaFuWengState::Play);
    tap(faceWindow + "/closeBtn");
    wait(0.3);

    throwExactly(4);
    tap(hud + "/zhidingsaiziBtn");
    EXPECT_EQ(top(), hud);
    wait(3);
    EXPECT_EQ(tokenGrid(), 5);
    EXPECT_EQ(itemsGained(), (Items{{ItemId::Candy, Tuning::CandiesPerRoll()}}));
}

TEST_F(BoardWindowsTest, ARandomEventPaysOneOfItsTwoRewardsOnce) {
    bootForBoard();
    const int eventRow = rowOf(DaFuWengGridType::RandomEvent);
    layBoard({{2, eventRow}, {3, eventRow}});
    // A table with a single row takes the chance out of the event. The row must be in place before
    // the roll that lands on it.
    const auto onlyEventGives = [](int itemId) {
        setRows(configs().dafuwenRandomEventSet,
                {{1, {{"ImtemId", itemId}, {"count", 7}, {"adCount", 20}, {"description", 3851}}}});
    };
    enterBoard();
    forgetEvents();

    onlyEventGives(ItemId::Coin);
    rollExactly(1);
    until(eventWindow);
    EXPECT_EQ(text(eventWindow + "/titleTxt"), TableExtension::GetLanguageText(3851));
    // The back key must leave the window open, as the next taps still go to it.
    back();
    tapForSkippedAd(eventWindow + "/adGetBtn");
    itemsGained();
    doubleTap(eventWindow + "/getBtn");
    EXPECT_EQ(itemsGained(), (Items{{ItemId::Coin, 7}}));
    wait(0.3);

    onlyEventGives(ItemId::Die);
    rollExactly(1);
    until(eventWindow);
    tap(eventWindow + "/adGetBtn");
    until("RewardWindow");
    EXPECT_EQ(itemsGained().at(ItemId::Die), 20);
    // The placement depends on the reward, so both names appear after one coin event and one die
    // event.
    EXPECT_THAT(adsOffered(), IsSupersetOf({"DFWRandomCoin", "DFWRandomDice"}));
}

TEST_F(BoardWindowsTest, AFightThatIsWonMovesTheEnemyAndLetsThePlayerRollOn) {
    startOn({{enemyGrid, GridId::Enemy}});
    const int power = fightWithHandicap(-1);
    until(wonWindow);
    EXPECT_EQ(text(wonWindow + "/myZLTxt"), std::to_string(power));
    EXPECT_EQ(text(wonWindow + "/aiZLTxt"), std::to_string(power - 1));
    EXPECT_EQ(Archive::GetDaFuWengGridData(enemyGrid)->id(), GridId::Empty);
    // The board was laid with one enemy. One object left and none on grid 3 means that it was
    // moved, not removed.
    ASSERT_EQ(board().gridDatasRoot->childCount(), 1);
    EXPECT_FALSE(enemyOn(enemyGrid));

    tap(wonWindow + "/getBtn");
    wait(0.3);
    tap(hud + "/saiziBtn");
    EXPECT_EQ(board().GetState(), DaFuWengState::UseShaiZi);
}

TEST_F(BoardWindowsTest, ATieIsLostAndAnAdRevivesTheTokenWhereItFell) {
    startOn({{enemyGrid, GridId::Enemy}});
    fightWithHandicap(0);
    until(lostWindow);
    EXPECT_THAT(adsOffered(), testing::Contains("DFWContinue"));
    back();
    tapForSkippedAd(lostWindow + "/adBtn");
    EXPECT_EQ(top(), lostWindow);
    EXPECT_FALSE(board().host);

    tap(lostWindow + "/adBtn");
    until(hud);
    EXPECT_EQ(tokenGrid(), enemyGrid);
    // The enemy is still there, yet the revived token isn't made to fight it again and can roll
    // on.
    EXPECT_TRUE(enemyOn(enemyGrid));
    EXPECT_EQ(candies(), Tuning::CandiesPerRoll());
    wait(0.3);
    rollExactly(1);
    EXPECT_EQ(tokenGrid(), enemyGrid + 1);
}

TEST_F(BoardWindowsTest, GivingUpIsConfirmedAndCostsTheCandiesAndTheMultiplier) {
    startOn({{enemyGrid, GridId::Enemy}});
    Archive::AddDaFuWengBigBaoXiangMultiple();
    Archive::SetDaFuWengTangGuoLevel(2);
    fightWithHandicap(500);
    until(lostWindow);
    tap(lostWindow + "/giveupBtn");
    until(giveUpWindow);
    EXPECT_EQ(text(giveUpWindow + "/baoxiangMulTxt"), "X2");
    EXPECT_EQ(text(giveUpWindow + "/tangguoTxt"), fmt::format("-{}", Tuning::CandiesPerRoll()));
    tap(giveUpWindow + "/noBtn");
    wait(0.3);
    EXPECT_EQ(board().GetState(), DaFuWengState::TriggerEvent);

    tap(lostWindow + "/giveupBtn");
    until(giveUpWindow);
    tap(giveUpWindow + "/yesBtn");
    until(hud);
    EXPECT_EQ(board().GetState(), DaFuWengState::Play);
    EXPECT_EQ(tokenGrid(), 1);
    EXPECT_EQ(candies(), 0);
    EXPECT_EQ(Archive::DaFuWengBigBaoXiangMultiple(), 1);
    EXPECT_EQ(Archive::GetDaFuWengTangGuoLevel(), 2);
}

TEST_F(BoardWindowsTest, EachBigBoxPaysMoreUpToThreefoldAndReplacesTheBoard) {
    bootForBoard();
    // A single distant level keeps the ladder's coins out of the sums below.
    candyLevelsNeed({1000});
    rewardCoinsOnly({1, 10, 100});
    // Prizes of 1, 10 and 100 add up to 111, and a missing or repeated one would show in its
    // digit.
    setColumns(*configs().dafuwenGridSet.GetItem(GridId::BigBox),
               {{"paras", IntList{1, 10, 100}}, {"paras2", IntList{3}}});

    // The multiplier is stored and so carries over from round to round: 111, 222, 333 and again
    // 333 coins.
    for (const int multiple : {1, 2, 3, 3}) {
        layBoard();
        Archive::SetDaFuWengHostLastGridIndex(boardBigBoxGrid - 1);
        enterBoard();
        coinsGained();
        throwExactly(1);
        until(boxWindow);
        EXPECT_EQ(coinsGained(), 111 * multiple);
        back();
        // The first is watched to its end, and the others are cut short.
        if (multiple == 1) {
            wait(4);
            EXPECT_EQ(run("ui " + boxWindow + "/prizes")["children"].size(), 3u);
        }

        tap(boxWindow + "/okBtn");
        EXPECT_EQ(board().GetState(), DaFuWengState::Init);
        untilBoardIs(DaFuWengState::Play);
        EXPECT_EQ(tokenGrid(), boardBigBoxGrid);
        EXPECT_GT(board().gridDatasRoot->childCount(), 0);
        EXPECT_EQ(coinsGained(), 0);
        back();
        dismissPopups();
    }
}

TEST_F(BoardWindowsTest, CandyLevelsArePaidInOrderAndStopAtTheFirstThatIsOutOfReach) {
    struct Case {
        IntList needs;
        int candies, level, left, coins;
    };
    startOn();
    // 35 candies pay for 10 and 20 and leave 5, for 100 + 200 coins. In the second case 50 is more
    // than the 25 left, so the cheap third level isn't tried. In the third the ladder ends with 69
    // candies over.
    for (const Case& given :
         {Case{{10, 20, 30}, 35, 2, 5, 300}, Case{{10, 50, 5}, 35, 1, 25, 100}, Case{{10, 20}, 99, 2, 69, 300}}) {
        candyLevelsNeed(given.needs);
        Archive::SetDaFuWengTangGuoLevel(0);
        Archive::SetItemCount(ItemId::Candy, given.candies);
        coinsGained();
        openFromHome("dafuwenBtn", "RewardWindow");
        EXPECT_EQ(Archive::GetDaFuWengTangGuoLevel(), given.level);
        EXPECT_EQ(candies(), given.left);
        EXPECT_EQ(coinsGained(), given.coins);
        dismissPopups();
    }
}

TEST_F(BoardWindowsTest, LandingCandiesFillALevelWhichTheLadderThenTicks) {
    startOn();
    candyLevelsNeed({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    Archive::SetItemCount(ItemId::Candy, 9);
    enterBoard();
    EXPECT_EQ(text(hud + "/levelRewardBtn/tangguoProgress"), "9/10");
    throwExactly(1);
    // throwExactly() returns as the token sets off, before the candies arrive.
    EXPECT_EQ(candies(), 9);
    until("RewardWindow");
    until(hud);
    wait(0.5);
    // Level 1 takes 10 of the 9 + n candies, which leaves n - 1 towards the 20 of level 2.
    EXPECT_EQ(text(hud + "/levelRewardBtn/tangguoProgress"), fmt::format("{}/20", Tuning::CandiesPerRoll() - 1));
    EXPECT_EQ(text(hud + "/levelRewardBtn/rewardItem"), "200");

    tap(hud + "/levelRewardBtn");
    until(ladderWindow);
    wait(1);
    // The list runs from the top level down: level 10 is cell 0 and level 1 is cell 9.
    const auto rung = [](int level) { return fmt::format("{}/itemList/@{}", ladderWindow, 10 - level); };
    EXPECT_EQ(text(rung(10) + "/levelTxt"), "10");
    EXPECT_EQ(page(rung(10), "haveTop"), "false");
    EXPECT_EQ(page(rung(2), "get"), "no");
    EXPECT_EQ(page(rung(1), "get"), "yes");
    // Level 1 sits in the last cell, so this shows that the list has scrolled down to the level
    // just filled.
    const Rect view = drive::widgetAt(ladderWindow + "/itemList").boundsInRoot();
    EXPECT_TRUE(view.contains(drive::widgetAt(rung(1)).centreInRoot()));
}

TEST_F(BoardWindowsTest, CandiesInFlightAreCreditedOnceWhenThePlayerLeaves) {
    startOn();
    enterBoard();
    throwExactly(6);
    ASSERT_EQ(candies(), 0);
    tap(hud + "/backBtn");
    until("MainWindow");
    wait(2);
    EXPECT_EQ(candies(), Tuning::CandiesPerRoll());
}

}  // namespace
}  // namespace ironlane
