/*
 * Draws the dice board and stores it grid by grid: a row id for the grid and, for an enemy grid,
 * which of the row's cars stands there and its power. RandomDaDuWengData lays out a whole board,
 * and the getters read it back, replacing stored values that fit no row or entry. Enemy power is
 * set against the player's selected car at the moment of drawing and then kept.
 */
#include "data/archive_storage.h"
#include "data/table_extension.h"
#include "framework/utils.h"
#include "platform/storage/stored_settings.h"

namespace ironlane::Archive {
namespace {

constexpr int highestBoxMultiple = 3;

std::string entryKey(int index) {
    return key("dfwg", index) + "_p";
}

int playerPower() {
    return TableExtension::GetCurZhanLi(*configs().CarSet.GetItem(GetCurSelectCarId()));
}

/// Never a tie with the player, and never far above: of the listed excess only one part in `divisor` counts.
int enemyPower(int listed, int divisor) {
    const int player = playerPower();
    if (listed == player) return player + 10;
    // With the player at 1000 and a divisor of 100, a listed 3000 becomes 2000 / 100 + 1000 + 100
    // = 1120, while a listed 1050 or 800 stays as it is.
    return listed > player + 100 ? (listed - player) / divisor + player + 100 : listed;
}

/// The row id of each grid; entry 0 is unused.
IntList drawBoard() {
    IntList bag;
    // A row enters the bag as many times as it may appear on the board, so rows with a higher
    // limit are drawn more often.
    for (const dafuwenGridItem& row : configs().dafuwenGridSet.getList())
        bag.insert(bag.end(), std::max(row.randomMaxCount(), 0), row.id());
    ListExtension::Shuffle(bag);
    const auto bagSize = static_cast<int>(bag.size());

    IntList board(boardGridCount + 1);
    board[1] = GridId::Start;
    board[boardBigBoxGrid] = GridId::BigBox;
    // The two fixed grids count as used from the start, so the draw below holds their rows to the
    // same limits.
    std::map<int, int> uses{{GridId::Start, 1}, {GridId::BigBox, 1}};
    for (int grid = 1; grid <= boardGridCount; ++grid) {
        if (board[grid] != 0) continue;
        board[grid] = GridId::Empty;
        const int start = Random::range(0, bagSize);
        // Walks the bag once around from a random place: with 4 entries and start 2 it tries 3, 0,
        // 1, 2. A kind is passed over if it equals the grid before or has reached its limit. If
        // nothing fits, or the bag has no entries, the grid stays Empty.
        for (int step = 1; step <= bagSize; ++step) {
            const int kind = bag[(start + step) % bagSize];
            if (kind == board[grid - 1] || uses[kind] >= configs().dafuwenGridSet.GetItem(kind)->randomMaxCount())
                continue;
            board[grid] = kind;
            ++uses[kind];
            break;
        }
    }
    return board;
}

}  // namespace

bool IsDaFuWengOpen() {
    return TotalPassLevelCount() >= Tuning::BoardLevel();
}

int GetDaFuWengLevelId() {
    return counter("DaFuWengLevelId");
}

void SetDaFuWengLevelId(int v) {
    Set("DaFuWengLevelId", v);
}

const dafuwenGridItem* GetDaFuWengGridData(int index) {
    // Whatever is stored: the scene dresses the box on this grid, and only reaching it ends a board.
    if (index == boardBigBoxGrid) return configs().dafuwenGridSet.GetItem(GridId::BigBox);
    const dafuwenGridItem* row = configs().dafuwenGridSet.GetItem(Get(key("dfwg", index), GridId::Empty));
    return row ? row : configs().dafuwenGridSet.GetItem(GridId::Empty);
}

void SetDaFuWengGridToEmptyGrid(int index) {
    SetDaFuWengGridToItemCfgId(index, GridId::Empty);
}

void SetDaFuWengGridToItemCfgId(int index, int tableId) {
    Set(key("dfwg", index), tableId);
}

int GetDaFuWengGridIntPara(int index) {
    const int entry = counter(entryKey(index));
    return entry < std::ssize(GetDaFuWengGridData(index)->paras2()) ? entry : 0;
}

int GetDaFuWengGridAiCarZhanLi(int index) {
    const std::string powerKey = key("dfwgaizhanli", index);
    const IntList& powers = GetDaFuWengGridData(index)->paras2();
    // Zero means not worked out yet. The first query stores the result, so the enemy keeps its
    // power when the player's car improves later.
    if (Get(powerKey, 0) == 0 && !powers.empty()) Set(powerKey, enemyPower(powers[GetDaFuWengGridIntPara(index)], 200));
    return Get(powerKey, 0);
}

void RandomAndSaveDaDuWengAiCarData(int gridIndex, bool lowZhanLi) {
    // The grid must hold an enemy row before paras2 is read below, because the list comes from the
    // row stored for the grid.
    if (GetDaFuWengGridData(gridIndex)->type() != DaFuWengGridType::Enemy)
        StoredSettings::setInt(key("dfwg", gridIndex), GridId::Enemy);
    const IntList& powers = GetDaFuWengGridData(gridIndex)->paras2();
    IntList candidates;
    for (int entry = 0; entry < std::ssize(powers); ++entry) {
        if (!lowZhanLi || powers[entry] <= playerPower()) candidates.push_back(entry);
    }
    // Candidates are positions in paras2, not powers. When the player is weaker than all listed
    // cars, entry 0 is taken.
    const int picked = candidates.empty() ? 0 : Random::pick(candidates);
    StoredSettings::setInt(entryKey(gridIndex), picked);
    Set(key("dfwgaizhanli", gridIndex), enemyPower(powers[picked], 100));
}

void RandomDaDuWengData() {
    const IntList board = drawBoard();
    // Read before the flag is cleared at the end, so that only the first board limits its enemies
    // to listed powers within the player's reach.
    const bool lowZhanLi = FirstRandomDaFuWeng();
    for (int grid = 1; grid <= boardGridCount; ++grid) {
        StoredSettings::setInt(key("dfwg", grid), board[grid]);
        if (GetDaFuWengGridData(grid)->type() == DaFuWengGridType::Enemy)
            RandomAndSaveDaDuWengAiCarData(grid, lowZhanLi);
    }
    NotFirstRandomDaFuWeng();
}

int GetDaFuWengHostLastGridIndex() {
    // A position off the board would index past its anchors: a crash as the board opens.
    return clamp(Get("dfwhlgi", 1), 1, boardGridCount);
}

void SetDaFuWengHostLastGridIndex(int v) {
    Set("dfwhlgi", v);
}

int GetDaFuWengTangGuoLevel() {
    return counter("daftgdj");
}

void SetDaFuWengTangGuoLevel(int level) {
    Set("daftgdj", level);
}

bool FirstRandomDaFuWeng() {
    return Get("FirstRandomDaFuWeng", true);
}

void NotFirstRandomDaFuWeng() {
    Set("FirstRandomDaFuWeng", false);
}

int DaFuWengBigBaoXiangMultiple() {
    return clamp(Get("dfwbbxm", 1), 1, highestBoxMultiple);
}

void AddDaFuWengBigBaoXiangMultiple() {
    Set("dfwbbxm", std::min(DaFuWengBigBaoXiangMultiple() + 1, highestBoxMultiple));
}

void ResetDaFuWengBigBaoXiangMultiple() {
    Set("dfwbbxm", 1);
}

}  // namespace ironlane::Archive
