/*
 * Lets the button close the window; the base class fills in the powers.
 */
#include "modes/board/windows/da_fu_weng_ai_battle_success_window.h"

namespace ironlane {

void DaFuWengAIBattleSuccessWindow::OnInit() {
    BoundWindow::OnInit();
    uis.getBtn->onClick.set({this, &DaFuWengAIBattleSuccessWindow::CloseSelf});
}

}  // namespace ironlane
