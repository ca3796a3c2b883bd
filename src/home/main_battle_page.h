#pragma once

#include "home/main_page.h"
#include "platform/ui/combo_box.h"
#include "screens/bindings/main_main_battle_page_collect.h"

namespace ironlane {

/// The page over the waiting car: progress on the road, the rank tier, and the ways into everything else.
class MainBattlePage final : public MainPage {
public:
    explicit MainBattlePage(const MainMainBattlePageCollect& binding) : uis(binding) {}

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnClose() override;

private:
    void Refresh();
    void updateStar();
    void updateOneLifePassState();

    /// DW is duan wei, the rank tier.
    void OpenDW();
    void onSign();
    void onWatchAdReward();
    void onOneLifePass();
    void onShengDan();
    void onBoss();
    void onDaFuWeng();

    // The treasure box (bao xiang)
    void updateBaoXiangState();
    void onBaoXiang();
    void onBaoXiangReward();
    void shortenBaoXiangWait();

    // The debug panel
    void initDebugPanel();
    void OnThemeCBRefresh();
    void jumpToLevel();

    MainMainBattlePageCollect uis;
    Ref<ui::ComboBox> themeComboBox;
    Ref<ui::ComboBox> levelComboBox;
};

}  // namespace ironlane
