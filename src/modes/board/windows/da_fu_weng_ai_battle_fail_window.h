#pragma once

#include "modes/board/windows/fight_result_window.h"
#include "screens/bindings/main_da_fu_weng_ai_battle_fail_window_collect.h"

namespace ironlane {

/// After a fight that was lost. It holds the board until the player revives or gives up.
class DaFuWengAIBattleFailWindow final
    : public FightResultWindow<WinResConfig::DaFuWengAIBattleFailWindow, MainDaFuWengAIBattleFailWindowCollect> {
public:
    void OnInit() override;

private:
    void revive();
};

}  // namespace ironlane
