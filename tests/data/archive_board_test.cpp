/*
 * Checks how the board of grids is drawn, how strong its enemies are, and how stored values are
 * read back. The fixture replaces the grid table with a small one, so the expected counts and
 * powers follow from the rows given here. Boards are drawn by RandomDaDuWengData and read grid by
 * grid through the getters, which must also cope with values that no draw would store.
 */
#include <set>

#include "data/archive_test.h"
#include "platform/math/random.h"

namespace ironlane {
namespace {

using namespace Archive;
using testing::ElementsAre;

class ArchiveBoard : public ArchiveTest {
protected:
    ArchiveBoard() {
        using enum DaFuWengGridType;
        setRows(configs().dafuwenGridSet, {{1, {{"type", Start}}},
                                           {2, {{"type", TreasureBox}, {"randomMaxCount", 1}}},
                                           {3, {{"type", CoinReward}, {"randomMaxCount", 9}}},
                                           {4, {{"type", Teleport}}},
                                           {5, {}},
                                           {7, {{"type", Enemy}, {"randomMaxCount", 4}}}});
        // The powers are listed out of order, so nothing may rely on a sorted list.
        listEnemyPowers({1350, 400, 900});
    }

    static void listEnemyPowers(const IntList& powers) {
        setColumns(*configs().dafuwenGridSet.GetItem(GridId::Enemy), {{"paras2", powers}});
    }

    // A set drops repeats: the result tells which powers occur on the board, not how often.
    static std::set<int> enemyPowersOnBoard() {
        std::set<int> powers;
        for (int grid = 1; grid <= boardGridCount; ++grid) {
            if (GetDaFuWengGridData(grid)->id() == GridId::Enemy) powers.insert(GetDaFuWengGridAiCarZhanLi(grid));
        }
        return powers;
    }
};

TEST_F(ArchiveBoard, EveryBoardKeepsToTheCountsAndNeverRepeatsAKind) {
    for (int seed = 1; seed <= 50; ++seed) {
        Random::seed(seed);
        RandomDaDuWengData();
        std::map<int, int> counts;
        // No kind has the id 0, so the first grid can't count as a repeat.
        for (int grid = 1, previous = 0; grid <= boardGridCount; ++grid) {
            const int kind = GetDaFuWengGridData(grid)->id();
            ASSERT_TRUE(kind != previous || kind == GridId::Empty) << seed;
            ++counts[previous = kind];
        }
        // The counts add up to 1 + 1 + 9 + 13 + 4 = 28 grids. Row 4 has no randomMaxCount and
        // doesn't appear, and empty grids fill whatever the other kinds leave.
        ASSERT_EQ(counts, (std::map<int, int>{{1, 1}, {2, 1}, {3, 9}, {5, 13}, {7, 4}})) << seed;
        ASSERT_EQ(GetDaFuWengGridData(1)->id(), GridId::Start);
        ASSERT_EQ(GetDaFuWengGridData(15)->id(), GridId::BigBox);
    }
}

TEST_F(ArchiveBoard, OnlyTheFirstBoardSparesThePlayerStrongerEnemies) {
    std::set<int> onFirstBoards, onLaterBoards;
    for (int round = 0; round < 10; ++round) {
        // The flag is set before the first draw of each round only. The second draw must count as
        // a later board, so the first has to clear the flag. Ten rounds of four enemies give each
        // listed power many chances to turn up.
        Set("FirstRandomDaFuWeng", true);
        RandomDaDuWengData();
        onFirstBoards.merge(enemyPowersOnBoard());
        RandomDaDuWengData();
        onLaterBoards.merge(enemyPowersOnBoard());
    }
    EXPECT_THAT(onFirstBoards, ElementsAre(400, 900));
    // The listed 1350 is missing from first boards and appears on later ones lowered to 1103.
    EXPECT_THAT(onLaterBoards, ElementsAre(400, 900, 1103));
}

TEST_F(ArchiveBoard, AnEnemyNeverTiesAndIsNeverFarAboveThePlayer) {
    // A listed 1000 is raised to 1010, 1080 is kept, and 1350 is lowered. The lowered figure
    // depends on the way there: 1103 when the enemy is placed, 1101 when the getter has to work it
    // out.
    const struct {
        int listed, whenPlaced, whenNotYetFixed;
    } cases[] = {{1000, 1010, 1010}, {1080, 1080, 1080}, {1350, 1103, 1101}};
    for (const auto& [listed, whenPlaced, whenNotYetFixed] : cases) {
        listEnemyPowers({listed});
        RandomAndSaveDaDuWengAiCarData(6, true);
        EXPECT_EQ(GetDaFuWengGridData(6)->id(), GridId::Enemy);
        EXPECT_EQ(GetDaFuWengGridAiCarZhanLi(6), whenPlaced);
        // A stored 0 counts as not yet fixed, so the getter works the power out again.
        Set("dfwgaizhanli6", 0);
        EXPECT_EQ(GetDaFuWengGridAiCarZhanLi(6), whenNotYetFixed);
    }
}

TEST_F(ArchiveBoard, StoredValuesFarOutOfRangeReadAsUsableOnes) {
    // An unknown kind reads as an empty grid, and grid 15 stays the big box whatever is stored for
    // it. The enemy on grid 4 gets 1101, the same as a listed 1350 that isn't fixed yet.
    Set("dfwg3", 99);
    Set("dfwg4", GridId::Enemy);
    Set("dfwg4_p", 99);
    Set("dfwg15", GridId::Enemy);
    Set("dfwhlgi", 99);
    Set("dfwbbxm", 99);
    EXPECT_EQ(GetDaFuWengGridData(3)->id(), GridId::Empty);
    EXPECT_EQ(GetDaFuWengGridData(15)->id(), GridId::BigBox);
    EXPECT_EQ(GetDaFuWengGridAiCarZhanLi(4), 1101);
    EXPECT_EQ(GetDaFuWengHostLastGridIndex(), boardGridCount);
    EXPECT_EQ(DaFuWengBigBaoXiangMultiple(), 3);
}

}  // namespace
}  // namespace ironlane
