#pragma once

#include <vector>

#include "home/rewards/season_task.h"
#include "platform/scene/scene_object.h"
#include "screens/bindings/main_sheng_dan_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// The seasonal event (sheng dan): a small 3D scene over tasks that are each claimed or bought once.
class ShengDanWindow final : public ClosableWindow<WinResConfig::ShengDanWindow, MainShengDanWindowCollect> {
public:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void OnClose() override;

private:
    void showScene();
    void showTasks();
    void listen(bool on);
    void followCounts();

    Ref<SceneObject> sceneRoot;
    std::vector<SeasonTask> tasks;  ///< In table order.
};

}  // namespace ironlane
