/*
 * Announces the boss fights. The close button also opens the choice of boss line, while the system
 * back key only closes the window.
 */
#include "modes/boss/new_boss_unlock_window.h"
#include "framework/names/windows.h"

namespace ironlane {

void NewBossUnlockWindow::OnInit() {
    BoundWindow::OnInit();
    uis.closeBtn->onClick.set({this, [this] {
                                   CloseSelf();
                                   UIManager::Singleton().Open(WinResConfig::BossSelectBossWindow.name, UILayer::HUD1,
                                                               true);
                               }});
}

}  // namespace ironlane
