#pragma once

#include "modes/board/board_messages.h"
#include "platform/ui/progress_bar.h"
#include "screens/bindings/main_da_fu_weng_main_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// The HUD of the dice board: the counters, the two ways to roll, and the candy (tang guo) levels.
class DaFuWengMainWindow final : public BoundWindow<WinResConfig::DaFuWengMainWindow, MainDaFuWengMainWindowCollect> {
public:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void OnSystemBackKey() override;
    void HandleMessage(int msgId, const std::any& para) override;

private:
    void Refresh();
    /// Pays the candy levels that have been reached, and shows the next.
    void RefreshTangGuo();
    void UseShaiZi();
    void ZhiDingShaiZi();
    void guideToFirstRoll();
    ui::ProgressBar& candyBar() const;
    void flyCandies(const BoardMessage::Candies& flight);
    void launchCandy(Vector2 start);
    void landCandy(ui::Widget& candy);
    void oweFlyingCandies() const;

    std::vector<Ref<ui::Widget>> flyingCandies;  ///< Earned, and not yet in the archive.
};

}  // namespace ironlane
