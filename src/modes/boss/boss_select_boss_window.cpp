/*
 * Builds one card for each configured line of bosses, locked or open by the player's level in the
 * save. A press on an open card stores that line, opens the choice of car and closes this window.
 */
#include "modes/boss/boss_select_boss_window.h"
#include "framework/names/windows.h"

#include "data/archive.h"
#include "data/table_extension.h"
#include "framework/names/texts.h"
#include "screens/bindings/main_select_boss_item1_collect.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {
namespace {}  // namespace

void BossSelectBossWindow::OnInit() {
    BoundWindow::OnInit();
    uis.closeBtn->onClick.set({this, &BossSelectBossWindow::CloseSelf});
    for (const bossSelectItem& line : configs().bossSelectSet.getList()) {
        MainSelectBossItem1Collect card(uis.bossList->addCell());
        card.SetText(UIManager::Singleton().curLanguage);
        // With a stored level of 3, a line that unlocks at 4 is open (4 < 4 fails) and one that
        // unlocks at 5 is locked.
        const bool isLocked = Archive::GetDuanWeiLevel() + 1 < line.unlockLevel();
        card.stateCtr->setPage(isLocked ? "lock" : "unlock");
        card.nameTxt->setText(TableExtension::GetLanguageText(line.name()));
        card.bgLoader->setUrl(UIManagerExtension::GetItemUrl(line.bgName()));
        card.lockBtn->setText(TableExtension::GetLanguageTextFormat(Text::BossOpensAtTier, line.unlockLevel()));
        if (!isLocked) card.tiaozhanBtn->onClick.set({this, [this, id = line.id()] { choose(id); }});
    }
}

void BossSelectBossWindow::choose(int lineId) {
    // Stored before the car window opens, because that window fills itself from
    // Archive::GetBossCfg.
    Archive::SetSelectBoss(lineId);
    UIManager::Singleton().Open(WinResConfig::BossSelectHostCarWindow.name, UILayer::HUD1, true);
    CloseSelf();
}

}  // namespace ironlane
