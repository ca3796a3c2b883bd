/*
 * Shows the seasonal event: OnInit() places a 3D scene in the world, puts its camera's picture
 * into the window and fills the task list. While the window is shown, changes of coins or diamonds
 * refresh all the tasks in place, without sorting them again.
 */
#include "home/rewards/sheng_dan_window.h"
#include "framework/lookup.h"

#include "framework/event_dispatcher.h"
#include "framework/res_helper.h"
#include "platform/render/camera.h"

namespace ironlane {
namespace {

constexpr Vector3 scenePlace{-1000, -500, -500};  ///< Far from the level.

}  // namespace

void ShengDanWindow::OnInit() {
    ClosableWindow::OnInit();
    showScene();
    showTasks();
}

void ShengDanWindow::OnShown() {
    listen(true);
    // Catches up with changes made while nothing was listening.
    followCounts();
}

void ShengDanWindow::OnHide() {
    listen(false);
}

void ShengDanWindow::OnClose() {
    // Repeated here so that no listener is left pointing at this window, whether or not it was
    // hidden first.
    listen(false);
    if (sceneRoot) sceneRoot->destroy();
}

void ShengDanWindow::listen(bool on) {
    EventDispatcher& events = EventDispatcher::Singleton();
    for (const int id : {EventID::CoinChange, EventID::DiamondChange}) {
        if (on) {
            events.AddListener(id, Action{this, &ShengDanWindow::followCounts});
        } else {
            events.RemoveListener(id, Action{this, &ShengDanWindow::followCounts});
        }
    }
}

void ShengDanWindow::followCounts() {
    for (SeasonTask& task : tasks) task.followCounts();
}

void ShengDanWindow::showScene() {
    sceneRoot = ResHelper::Instantiate("ShengDanSceneRoot");
    // Without the scene the window still works, as the tasks don't depend on it.
    if (!sceneRoot) return;
    sceneRoot->setPosition(scenePlace);
    if (auto* camera = Lookup::node(*sceneRoot, "MainCamera").component<Camera>())
        uis.sceneLoader->setTexture(camera->target);
}

void ShengDanWindow::showTasks() {
    ui::List& list = *uis.itemList;
    const shengdanSet& rows = configs().shengdanSet;
    int ready = 0;
    int done = 0;
    for (int index = 0; index < rows.size(); ++index) {
        ui::Panel& cell = list.addCell();
        SeasonTask& task = tasks.emplace_back(index, rows.getList()[index], cell);
        task.show();
        // Ready tasks lead the list in table order, and done ones close it in reverse.
        if (task.standing() == SeasonTask::Standing::canDo) {
            // Take the states ready, done, waiting, ready, done for rows 0 to 4. Row 2 goes to 2 -
            // 1 = 1, ahead of row 1; row 3 goes to 1, behind row 0; row 4 goes to 4 - 1 = 3. The
            // list ends as 0, 3, 2, 4, 1.
            list.setChildIndex(cell, ready++);
        } else {
            list.setChildIndex(cell, index - done);
            if (task.standing() == SeasonTask::Standing::cmp) ++done;
        }
    }
}

}  // namespace ironlane
