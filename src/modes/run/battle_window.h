#pragma once

#include "battle/battle_messages.h"
#include "modes/run/hurt_numbers.h"
#include "screens/bindings/main_battle_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// The heads-up display of every run.
class BattleWindow final : public BoundWindow<WinResConfig::BattleWindow, MainBattleWindowCollect> {
public:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void HandleMessage(int msgId, const std::any& para) override;

private:
    void onPause();
    void RefreshRank();
    void RefreshMileage();
    void RefreshHP();
    void RefreshEnergy();
    void showTip();
    void showDamage(const BattleMessage::Hit& hit);
    void flyEnergy(Vector3 from);
    /// A new item of the package, centred where that point of the world is drawn.
    ui::Panel& addAt(std::string_view item, Vector3 point);
    std::array<std::pair<int, Action>, 4> refreshers();

    HurtNumbers hurtNumbers;
};

}  // namespace ironlane
