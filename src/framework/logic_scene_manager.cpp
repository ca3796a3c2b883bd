/*
 * Moves the game from one logic scene to another: the old one is hidden and perhaps torn down by
 * leave, and the next is found or made and then passed to show. A torn-down scene isn't freed at
 * once but parked in `destroyed`, because a later scene may still lead back to it through
 * prevScene. Each change ends with release, which frees the parked scenes that can no longer be
 * reached.
 */
#include "framework/logic_scene_manager.h"

#include <utility>

#include "framework/ui/ui_manager.h"

namespace ironlane {

void LogicSceneManager::EnterScene(std::string sceneName) {
    if (!factories.contains(sceneName)) return Log::error("unknown logic scene: {}", sceneName);
    LogicSceneBase* const old = curScene;
    if (old) {
        if (old->sceneName == sceneName) return;
        // The loop walks a copy, so closing a window may change the set itself.
        for (const std::string& window : std::set(changeSceneCloseWindowNames)) UIManager::Singleton().Close(window);
        leave(*old, old->ExitDestory);
        // Hiding a scene may already have led to the new one.
        if (curScene && curScene->sceneName == sceneName) return;
    }
    LogicSceneBase& scene = findOrMake(sceneName);
    // After an end scene, the new one keeps whatever prevScene it already had.
    if (!old || !old->isEndScene) scene.prevScene = old;
    show(scene);
    release();
}

void LogicSceneManager::ExitCurScene() {
    LogicSceneBase* const old = curScene;
    if (!old) return;
    leave(*old, old->ExitDestory);
    LogicSceneBase* const back = old->prevScene;
    if (!back) {
        // Cleared so that EnterScene doesn't leave the same scene a second time.
        curScene = nullptr;
        return EnterScene("MainScene");
    }
    // An empty entry means that the scene was destroyed since. The same object goes back into the
    // map, is marked so that show runs Init again, and is unparked, or its next destruction would
    // list it twice.
    if (Ref<LogicSceneBase>& entry = sceneMap[back->sceneName]; !entry) {
        entry = back;
        back->isReInit = true;
        std::erase_if(destroyed, [back](const Ref<LogicSceneBase>& scene) { return scene.get() == back; });
    }
    show(*back);
    release();
}

void LogicSceneManager::DestroyAllScene() {
    // The map is emptied first, so Hide and Destroy can change sceneMap without disturbing the
    // loop.
    for (const auto& [name, scene] : std::exchange(sceneMap, {})) {
        if (scene) leave(*scene, true);
    }
    curScene = nullptr;
    release();
}

void LogicSceneManager::SendMessage(std::string_view msg, const std::any& para) {
    if (curScene) curScene->HandleMessage(msg, para);
}

void LogicSceneManager::leave(LogicSceneBase& scene, bool destroyScene) {
    scene.Hide();
    if (!destroyScene || scene.isDestroyed()) return;
    scene.Destroy();
    // A newer scene may have taken over the name, and its entry must stay.
    if (const auto entry = sceneMap.find(scene.sceneName); entry != sceneMap.end() && entry->second.get() == &scene)
        entry->second = nullptr;
    destroyed.emplace_back(scene);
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
    // A scene that was kept alive gets Show alone.
    if (scene.isReInit) scene.Init();
    scene.Show();
    scene.isReInit = false;
}

void LogicSceneManager::release() {
    std::set<const LogicSceneBase*> kept;
    std::vector<const LogicSceneBase*> toVisit{curScene.get()};
    for (const auto& [name, scene] : sceneMap) toVisit.push_back(scene.get());
    while (!toVisit.empty()) {
        const LogicSceneBase* const scene = toVisit.back();
        toVisit.pop_back();
        // Following a scene only when it is newly inserted ends the walk where prevScene links
        // form a ring, as when two scenes were each entered from the other.
        if (scene && kept.insert(scene).second) toVisit.push_back(scene->prevScene.get());
    }
    std::erase_if(destroyed, [&kept](const Ref<LogicSceneBase>& scene) {
        if (scene && kept.contains(scene.get())) return false;
        if (scene) scene->destroyNow();
        return true;
    });
}

}  // namespace ironlane
