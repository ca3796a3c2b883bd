#pragma once

#include "screens/bindings/main_da_fu_weng_ai_battle_give_up_tip_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Asks before a lost fight is given up, and shows what that costs.
class DaFuWengAIBattleGiveUpTipWindow final
    : public BoundWindow<WinResConfig::DaFuWengAIBattleGiveUpTipWindow, MainDaFuWengAIBattleGiveUpTipWindowCollect> {
public:
    void OnInit() override;
    void SetText(const std::string& lang) override;

private:
    void giveUp();
};

}  // namespace ironlane
