/*
 * Agreeing stores the consent before loading starts, and then closes the window; refusing asks the
 * engine to quit.
 */
#include "home/notices/you_hui_yszc_tong_yi_window.h"

#include "data/archive.h"
#include "platform/scene/engine.h"
#include "services/launch_hooks.h"

namespace ironlane {

void YouHuiYSZCTongYiWindow::OnInit() {
    BoundWindow::OnInit();
    uis.tongyiBtn->onClick.set({this, &YouHuiYSZCTongYiWindow::agree});
    uis.butongyiBtn->onClick.set(Engine::requestQuit);
}

void YouHuiYSZCTongYiWindow::agree() {
    Archive::Set("yszcty", true);
    global<LaunchHooks>().StartLoad();
    CloseSelf();
}

}  // namespace ironlane
