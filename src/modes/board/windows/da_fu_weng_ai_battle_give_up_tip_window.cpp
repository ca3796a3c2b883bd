/*
 * Confirms the giving up of a lost fight. The text shows the box multiple and the whole candy
 * count as the stake; yes closes both windows and restarts the board, no closes just this one and
 * leaves the fail window beneath.
 */
#include "modes/board/windows/da_fu_weng_ai_battle_give_up_tip_window.h"

#include "data/archive.h"
#include "data/config/fixed_ids.h"
#include "modes/board/da_fu_weng_scene.h"
#include "modes/board/windows/da_fu_weng_ai_battle_fail_window.h"

namespace ironlane {

void DaFuWengAIBattleGiveUpTipWindow::OnInit() {
    BoundWindow::OnInit();
    uis.yesBtn->onClick.set({this, &DaFuWengAIBattleGiveUpTipWindow::giveUp});
    uis.noBtn->onClick.set({this, &DaFuWengAIBattleGiveUpTipWindow::CloseSelf});
}

void DaFuWengAIBattleGiveUpTipWindow::SetText(const std::string& lang) {
    BoundWindow::SetText(lang);
    uis.baoxiangMulTxt->setText("X" + std::to_string(Archive::DaFuWengBigBaoXiangMultiple()));
    uis.tangguoTxt->setText("-" + std::to_string(Archive::GetItemCount(ItemId::Candy)));
}

void DaFuWengAIBattleGiveUpTipWindow::giveUp() {
    // A second press after the close must not restart the board again.
    if (!IsShow()) return;
    UIManager::Singleton().Close<DaFuWengAIBattleFailWindow>();
    CloseSelf();
    if (DaFuWengScene* board = DaFuWengScene::instance()) board->ReStart();
}

}  // namespace ironlane
