#include "modes/boss/new_boss_unlock_window.h"

namespace ironlane {

void NewBossUnlockWindow::OnInit() {
    BoundWindow::OnInit();
    uis.closeBtn->onClick.set({this, [this] {
                                   CloseSelf();
                                   UIManager::Singleton().Open("BossSelectBossWindow", UILayer::HUD1, true);
                               }});
}

}  // namespace ironlane
