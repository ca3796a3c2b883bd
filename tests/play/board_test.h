#pragma once

#include "modes/board/da_fu_weng_scene.h"
#include "play/side_mode_test.h"

namespace ironlane {

/// A player on the way to the dice board.
class BoardTest : public SideModeTest {
protected:
    static inline const std::string hud = "DaFuWengMainWindow";

    static DaFuWengScene& board() { return *DaFuWengScene::instance(); }
    /// Counted from 1.
    static int tokenGrid() { return board().hostCurGridIndex + 1; }
    static int candies() { return Archive::GetItemCount(ItemId::Candy); }

    /// On the home screen, with the board's guide already seen.
    void bootForBoard(std::map<std::string, Json> changes = {}) {
        changes.emplace("guide_dafuwengshaizi", 1);
        bootVeteran(changes);
        dismissPopups();
    }

    /// Stores a board that is empty but for the start, the big box and these rows of `dafuwenGridSet` by grid.
    static void layBoard(std::map<int, int> rows = {}) {
        rows.insert({{1, GridId::Start}, {boardBigBoxGrid, GridId::BigBox}});
        for (int grid = 1; grid <= boardGridCount; ++grid)
            Archive::SetDaFuWengGridToItemCfgId(grid, rows.contains(grid) ? rows[grid] : GridId::Empty);
        Archive::SetDaFuWengLevelId(1);
    }

    /// The id of the first row of that kind.
    static int rowOf(DaFuWengGridType kind) {
        return std::ranges::find(configs().dafuwenGridSet.getList(), kind, &dafuwenGridItem::type)->id();
    }

    void enterBoard() {
        openFromHome("dafuwenBtn", hud);
        untilBoardIs(DaFuWengState::Play);
    }

    void untilBoardIs(DaFuWengState wanted) {
        for (int frame = 0; frame < 20 * 60 && board().GetState() != wanted; ++frame) wait(1.0 / 60);
        ASSERT_EQ(board().GetState(), wanted);
    }

    /// Buys the designated die, and returns as the token sets off.
    void throwExactly(int face) {
        tap(hud + "/zhidingsaiziBtn");
        until("DaFuWengZhiDingShaiZiWindow");
        tap(fmt::format("DaFuWengZhiDingShaiZiWindow/itemList/@{}", face - 1));
        untilBoardIs(DaFuWengState::Move);
    }

    /// The same, up to the moment when the board waits for the next roll.
    void rollExactly(int face) {
        throwExactly(face);
        untilBoardIs(DaFuWengState::Play);
    }
};

}  // namespace ironlane
