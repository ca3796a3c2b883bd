/*
 * Asks for no decision, so the button and the back key both simply close it; the inherited message
 * handler shows the two powers.
 */
#pragma once

#include "modes/board/windows/fight_result_window.h"
#include "screens/bindings/main_da_fu_weng_ai_battle_success_window_collect.h"

namespace ironlane {

/// After a fight that was won.
class DaFuWengAIBattleSuccessWindow final
    : public FightResultWindow<WinResConfig::DaFuWengAIBattleSuccessWindow, MainDaFuWengAIBattleSuccessWindowCollect> {
public:
    void OnInit() override;
    void OnSystemBackKey() override { CloseSelf(); }
};

}  // namespace ironlane
