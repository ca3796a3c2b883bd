/*
 * Builds one cell per level row, marks those already reached, and scrolls to the player's place on
 * the ladder.
 */
#include "modes/board/windows/da_fu_weng_tang_guo_level_infos_window.h"

#include "data/archive.h"
#include "screens/bindings/main_da_fu_weng_tang_guo_level_item_collect.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {

void DaFuWengTangGuoLevelInfosWindow::OnInit() {
    ClosableWindow::OnInit();
    const auto& rows = configs().dafuwenTangGuoLevelRewardSet.getList();
    const int highest = static_cast<int>(rows.size());
    const int reached = Archive::GetDaFuWengTangGuoLevel();
    // Cells are added from the top down, so cell 0 is the highest level, and level n reads row n -
    // 1.
    for (int level = highest; level >= 1; --level) {
        const auto& row = rows[level - 1];
        const MainDaFuWengTangGuoLevelItemCollect cell(uis.itemList->addCell());
        cell.levelTxt->setText(std::to_string(level));
        cell.needTxt->setText(std::to_string(row.needCount()));
        cell.haveTopCtr->setFlag(level != highest);
        cell.getCtr->setPage(level <= reached ? "yes" : "no");
        UIManagerExtension::SetItemInfo(*cell.rewardBtn, row.rewardItemId(), row.rewardCount());
    }
    // With 10 levels and 3 reached, cell 7 is level 3. With none reached, 10 is clamped to 9, the
    // cell of level 1.
    uis.itemList->scrollToItem(clamp(highest - reached, 0, highest - 1), true, true);
}

}  // namespace ironlane
