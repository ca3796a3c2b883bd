/*
 * Lets the back button and the system back key both close the window and return home.
 */
#include "modes/boss/boss_main_window.h"

#include "modes/run_scene.h"

namespace ironlane {

void BossMainWindow::OnInit() {
    BoundWindow::OnInit();
    uis.backBtn->onClick.set({this, &BossMainWindow::OnSystemBackKey});
}

void BossMainWindow::OnSystemBackKey() {
    CloseSelf();
    RunScene::returnHome();
}

}  // namespace ironlane
