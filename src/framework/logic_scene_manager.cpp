#include "framework/logic_scene_manager.h"

#include <utility>

#include "framework/ui/ui_manager.h"

namespace ironlane {

void LogicSceneManager::EnterScene(std::string sceneName) {
    if (!factories.contains(sceneName)) return Log::error("unknown logic scene: {}", sceneName);
    LogicSceneBase* const old = curScene;
    if (old) {
        if (old->sceneName == sceneName) return;
        for (const std::string& window : std::set(changeSceneCloseWindowNames)) UIManager::Singleton().Close(window);
        leave(*old, old->ExitDestory);
        // Hiding a scene may already have led to the new one.
        if (curScene && curScene->sceneName == sceneName) return;
    }
    LogicSceneBase& scene = findOrMake(sceneName);
    if (!old || !old->isEndScene) scene.prevScene = old ? old->sceneName : "";
    show(scene);
}

void LogicSceneManager::ExitCurScene() {
    LogicSceneBase* const old = curScene;
    if (!old) return;
    leave(*old, old->ExitDestory);
    curScene = nullptr;
    if (old->prevScene.empty()) return EnterScene("MainScene");
    show(findOrMake(old->prevScene));
}

void LogicSceneManager::DestroyAllScene() {
    for (const auto& [name, scene] : std::exchange(sceneMap, {})) {
        if (scene) leave(*scene, true);
    }
    curScene = nullptr;
}

void LogicSceneManager::SendMessage(std::string_view msg, const std::any& para) {
    if (curScene) curScene->HandleMessage(msg, para);
}

void LogicSceneManager::leave(LogicSceneBase& scene, bool destroyScene) {
    scene.Hide();
    if (!destroyScene || scene.isDestroyed()) return;
    scene.Destroy();
    scene.destroyNow();
}

LogicSceneBase& LogicSceneManager::findOrMake(const std::string& sceneName) {
    Ref<LogicSceneBase>& scene = sceneMap[sceneName];
    if (!scene) {
        scene = factories.at(sceneName)();
        scene->sceneName = sceneName;
        scene->isReInit = true;
    }
    return *scene;
}

void LogicSceneManager::show(LogicSceneBase& scene) {
    curScene = scene;
    if (scene.isReInit) scene.Init();
    scene.Show();
    scene.isReInit = false;
}

}  // namespace ironlane
