/*
 * Plays the dice board through its windows and checks where the token stops, what is paid, which
 * grids are stored and what remains after leaving. A test usually boots the game, lays rows into
 * grids, enters the board and then forces a roll. The helpers read the board from two sides, the
 * objects in the scene and the rows in the Archive, so that the two can be compared. Grid numbers
 * start at 1, while gridTransforms is indexed from 0.
 */
#include "battle/level/level_runtime.h"
#include "framework/logic_scene_manager.h"
#include "modes/board/car_da_fu_weng.h"
#include "modes/board/shai_zi.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "play/board_test.h"

namespace ironlane {
namespace {

using Kind = DaFuWengGridType;
using State = DaFuWengState;

class BoardSceneTest : public BoardTest {
protected:
    // How far the token is from its resting place on the grid that it is counted on; about zero
    // when it stands there properly.
    static Vector3 tokenOffset() {
        return board().host->object().position() - board().gridTransforms[tokenGrid() - 1]->position() -
               DaFuWengScene::hostHighOffset;
    }

    /// The row ids of the grids that stand on the board.
    static IntList shownRows() {
        IntList rows;
        // A grid's object is named after its row id, whereas the cars in enemies() sit on objects
        // named after the grid number. A name that is not a number makes stoi throw.
        for (const SceneObject* grid : board().gridTransforms) rows.push_back(std::stoi(grid->name()));
        return rows;
    }

    static IntList storedRows() {
        IntList rows;
        for (int grid = 1; grid <= boardGridCount; ++grid) rows.push_back(Archive::GetDaFuWengGridData(grid)->id());
        return rows;
    }

    /// Their cars and powers, by grid.
    static std::map<int, std::pair<int, int>> enemies() {
        std::map<int, std::pair<int, int>> found;
        for (const CarDaFuWeng* enemy : board().gridDatasRoot->componentsInChildren<CarDaFuWeng>())
            found[std::stoi(enemy->object().name())] = {enemy->cfg->id(), enemy->zhanliValue()};
        return found;
    }

    static int amountOf(Kind kind) { return configs().dafuwenGridSet.GetItem(rowOf(kind))->paras()[0]; }

    /// What any camera that draws now would show of the main road's level, which waits for the player's return.
    static std::vector<std::string> homeRoadInSight() {
        const SceneObject& road = LevelRuntime::Singleton()->object();
        std::vector<std::string> seen;
        for (const Camera* camera : Camera::all()) {
            const SceneObject& eye = camera->object();
            const View view{.worldToClip = camera->projection() * camera->worldToCamera(),
                            .eye = eye.position(),
                            .right = eye.right(),
                            .up = eye.up(),
                            .forward = eye.forward()};
            for (Renderer* renderer : Renderer::all()) {
                if (!renderer->object().isInside(road) || !renderer->seenByCameras ||
                    !(camera->visibleLayers & layerBit(renderer->object().layer())))
                    continue;
                // The renderer submits to a list of its own that is never drawn. One that adds
                // nothing to it for this view counts as out of sight.
                DrawList probe(view);
                renderer->submit(probe);
                if (!probe.isEmpty()) seen.push_back(eye.name() + " sees " + renderer->object().name());
            }
        }
        return seen;
    }
};

TEST_F(BoardSceneTest, ARollCostsADieAndMovesTheTokenAsFarAsTheDieShows) {
    bootForBoard();
    layBoard();
    openFromHome("dafuwenBtn", hud);
    tap(hud + "/saiziBtn");
    // The tap came while the board was still being built, so it must neither start a roll nor cost
    // a die.
    EXPECT_EQ(board().GetState(), State::Init);
    untilBoardIs(State::Play);
    EXPECT_THAT(itemsGained(), testing::IsEmpty());

    tap(hud + "/saiziBtn");
    tap(hud + "/saiziBtn");
    // The third try at the same roll, this time past the button. Still one die lies in the scene,
    // and one is paid for.
    board().UseShaiZi();
    const auto dice = board().saiziSceneRoot->componentsInChildren<ShaiZi>();
    ASSERT_EQ(dice.size(), 1u);
    int face = 0;
    // The Ref ends the loop when the die is removed, which leaves `face` with the value read just
    // before that.
    for (const Ref die = dice[0]; die; wait(1.0 / 60)) face = die->upperFace();
    EXPECT_EQ(board().GetState(), State::Move);
    untilBoardIs(State::Play);
    wait(2);

    EXPECT_EQ(tokenGrid(), 1 + face);
    EXPECT_LT(length(tokenOffset()), 0.01f);
    EXPECT_EQ(itemsGained(), (Items{{ItemId::Die, -1}, {ItemId::Candy, Tuning::CandiesPerRoll()}}));
}

TEST_F(BoardSceneTest, OnlyTheGridWhereTheTokenStopsPays) {
    bootForBoard({{"dfwhlgi", 24}});
    const int coins = rowOf(Kind::CoinReward);
    // From 24, a roll of 2 passes the coins on 25, and a roll of 3 from 26 passes those on 27 and
    // 28 and comes round to 1. Neither pays. The three single steps then stop on 2, 3 and 4 and
    // are paid.
    layBoard(
        {{25, coins}, {27, coins}, {28, coins}, {2, rowOf(Kind::DiamondReward)}, {3, coins}, {4, rowOf(Kind::Candy)}});
    enterBoard();

    const struct {
        int face;
        int grid;
        Items pay;
    } rolls[] = {{2, 26, {}},
                 {3, 1, {}},
                 {1, 2, {{ItemId::Diamond, amountOf(Kind::DiamondReward)}}},
                 {1, 3, {{ItemId::Coin, amountOf(Kind::CoinReward)}}},
                 {1, 4, {{ItemId::Candy, amountOf(Kind::Candy)}}}};
    for (auto [face, grid, pay] : rolls) {
        SCOPED_TRACE(grid);
        rollExactly(face);
        wait(2);
        // `pay` is a copy, so the table stays as it is. On grid 4 the candies for the roll come on
        // top of the grid's own.
        pay[ItemId::Candy] += Tuning::CandiesPerRoll();
        EXPECT_EQ(itemsGained(), pay);
        EXPECT_EQ(Archive::GetDaFuWengHostLastGridIndex(), grid);
        // Short of the first candy level, whose reward would blur the next count.
        Archive::SetItemCount(ItemId::Candy, 0);
        // Called for its side effect: gains are counted from the previous call, so this keeps the
        // reset of the candies out of the next count.
        itemsGained();
    }
}

TEST_F(BoardSceneTest, ATeleportGoesOnUntilItLandsOnAnotherKindWhoseEventThenRuns) {
    bootForBoard();
    std::map<int, int> rows;
    for (int grid = 1; grid <= boardGridCount; ++grid) rows[grid] = rowOf(Kind::Teleport);
    // The one grid that is not a teleport, so the flights can end nowhere else.
    rows[boardBigBoxGrid] = GridId::BigBox;
    layBoard(rows);
    enterBoard();

    throwExactly(1);
    until("DaFuWengBaoXiangWindow", 300);
    EXPECT_EQ(tokenGrid(), boardBigBoxGrid);
    EXPECT_EQ(board().GetState(), State::TriggerEvent);
    // At the box the token rests 0.4 to the side along z, not on the usual spot.
    EXPECT_LT(distance(tokenOffset(), Vector3(0, 0, -0.4f)), 0.01f);
}

TEST_F(BoardSceneTest, ABeatenEnemyTakesItsGridAlongOrStaysWhenNoneIsEmpty) {
    bootForBoard({{"dfwgaizhanli2", 1}, {"dfwgaizhanli3", 1}});
    std::map<int, int> rows;
    for (int grid = 4; grid <= boardGridCount; ++grid) rows[grid] = rowOf(Kind::CoinReward);
    rows[2] = rows[3] = GridId::Enemy;
    rows[boardBigBoxGrid] = GridId::BigBox;
    // The one empty grid, so the enemy beaten on 2 has to turn up on 20.
    rows[20] = GridId::Empty;
    layBoard(rows);
    enterBoard();
    const auto winNextFight = [this] {
        rollExactly(1);
        until("DaFuWengAIBattleSuccessWindow");
        back();
        until(hud);
    };

    winNextFight();
    EXPECT_THAT(enemies(), testing::ElementsAre(testing::Key(3), testing::Key(20)));
    EXPECT_EQ(shownRows(), storedRows());

    // Fills the grid that the first enemy left, so that none is empty for the second. That enemy
    // must then stay on 3 with the same car and power.
    Archive::SetDaFuWengGridToItemCfgId(2, rowOf(Kind::CoinReward));
    const auto before = enemies();
    winNextFight();
    EXPECT_EQ(enemies(), before);
}

TEST_F(BoardSceneTest, AnEnemyGridWithoutItsFigureEndsTheTurnWithoutAFight) {
    bootForBoard();
    layBoard({{2, GridId::Enemy}});
    enterBoard();
    // The stored row still says enemy, but its figure is gone from the scene. The turn has to end
    // all the same, with the token's new place stored.
    board().gridDatasRoot->find("2")->destroyNow();
    rollExactly(1);
    EXPECT_EQ(tokenGrid(), 2);
    EXPECT_THAT(state()["windows"], testing::Not(testing::Contains("DaFuWengAIBattleSuccessWindow")));
    EXPECT_EQ(stored("dfwhlgi"), 2);
}

TEST_F(BoardSceneTest, TheFirstBoardIsDrawnOnceAndComesBackAfterARestart) {
    bootForBoard();
    enterBoard();
    EXPECT_EQ(shownRows(), storedRows());
    EXPECT_EQ(shownRows()[0], GridId::Start);
    EXPECT_EQ(shownRows()[boardBigBoxGrid - 1], GridId::BigBox);

    // Grid 5 is emptied before the token gets there, so that the stop sets off nothing that would
    // change the board.
    Archive::SetDaFuWengGridToEmptyGrid(5);
    rollExactly(4);
    const IntList rows = storedRows();
    auto standing = enemies();
    // The scene may still show a figure on 5, though the stored grid is empty. After the restart
    // the board is built from storage, without it.
    standing.erase(5);
    // Two empty maps would also be equal, and the comparison after the restart would prove
    // nothing.
    ASSERT_FALSE(standing.empty());

    restart();
    dismissPopups();
    enterBoard();
    EXPECT_EQ(shownRows(), rows);
    EXPECT_EQ(enemies(), standing);
    EXPECT_EQ(tokenGrid(), 5);
    EXPECT_LT(length(tokenOffset()), 0.01f);
}

TEST_F(BoardSceneTest, LeavingInAnyStateLeavesNothingBehindForTheNextRun) {
    bootForBoard({{"dfwhlgi", 12}});
    layBoard({{13, GridId::Enemy}, {14, rowOf(Kind::Teleport)}});
    // Counted before the first visit, so that whatever one visit leaves behind shows in the
    // numbers after it.
    const auto countObjects = [] { return level().object().subtree().size(); };
    const std::size_t cars = level().cars.size();
    const std::size_t objects = countObjects();

    // All exits start from grid 12: a 1 leads to the enemy on 13, a 2 to the teleport on 14 and a
    // 3 to the box. A face of 0 means that no die is thrown.
    const struct {
        const char* moment;
        State state;
        int face;
    } exits[] = {{"building", State::Init, 0},          {"waiting", State::Play, 0},
                 {"rolling", State::UseShaiZi, 4},      {"hopping", State::Move, 4},
                 {"fighting", State::TriggerEvent, 1},  {"flying", State::TriggerEvent, 2},
                 {"at the box", State::TriggerEvent, 3}};
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.moment);
        openFromHome("dafuwenBtn", hud);
        if (exit.face > 0) {
            untilBoardIs(State::Play);
            board().ZhiDingShaiZi(exit.face);
        }
        untilBoardIs(exit.state);
        const Ref<SceneObject> root = board().sceneRoot;
        tap(hud + "/backBtn");
        // Gives anything that the board left pending time to show itself before the checks.
        wait(6);

        EXPECT_FALSE(root);
        EXPECT_FALSE(DaFuWengScene::instance());
        EXPECT_EQ(state()["windows"], Json::array({"MainWindow"}));
        EXPECT_EQ(Camera::all().size(), 1u);
        EXPECT_EQ(level().cars.size(), cars);
        EXPECT_EQ(countObjects(), objects);
        // A turn broken off is not stored, which also lets the next round start from 12 again.
        EXPECT_EQ(Archive::GetDaFuWengHostLastGridIndex(), 12);
    }
    EXPECT_EQ(state()["kills"], 0);
    expectTheMainRoadWorks();
}

TEST_F(BoardSceneTest, NothingOfTheHomeRoadShowsOverTheBoard) {
    bootForBoard();
    ASSERT_THAT(homeRoadInSight(), testing::Not(testing::IsEmpty())) << "the check sees the road at home";
    layBoard({{4, rowOf(Kind::RandomEvent)}});
    enterBoard();
    EXPECT_THAT(homeRoadInSight(), testing::IsEmpty());
    throwExactly(3);
    // Looks after each frame of the move, since a glimpse of the road could last a single frame.
    // The loop ends after 60 frames or once the state is back at Play.
    for (int frame = 0; frame < 60 && board().GetState() != State::Play; ++frame) {
        wait(1.0 / 60);
        EXPECT_THAT(homeRoadInSight(), testing::IsEmpty());
    }
    until("DaFuWengRandomEventRewardWindow");
    EXPECT_THAT(homeRoadInSight(), testing::IsEmpty());
}

TEST_F(BoardSceneTest, TheGarageLeadsToTheBoardAndTheBoardBackHome) {
    bootForBoard();
    tap("MainWindow/carBtn");
    wait(0.5);
    LogicSceneManager::Singleton().EnterScene("DaFuWengScene");
    untilBoardIs(State::Play);
    // The board adds a camera to the one at home.
    EXPECT_EQ(Camera::all().size(), 2u);
    back();
    expectTheMainRoadWorks();
}

}  // namespace
}  // namespace ironlane
