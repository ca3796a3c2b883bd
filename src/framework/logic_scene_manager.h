#pragma once

#include <map>
#include <set>
#include <vector>

#include "framework/logic_scene_base.h"
#include "framework/singleton.h"
#include "platform/device/type_name.h"

namespace ironlane {

/// Keeps one logic scene current, and makes scenes by name as they are entered.
class LogicSceneManager final : public SingletonBase<LogicSceneManager> {
public:
    std::set<std::string> changeSceneCloseWindowNames;  ///< Windows that every change of scene closes.

    /// Registers the class under its own name, which `EnterScene` takes, or else under `sceneName`.
    template <std::derived_from<LogicSceneBase> Scene>
    void RegisterScene(std::string sceneName = unqualifiedTypeName(typeid(Scene))) {
        factories[std::move(sceneName)] = []() -> LogicSceneBase& { return make<Scene>(); };
    }

    /// Hides the current scene, destroying it if it asks for that, and shows the named one.
    void EnterScene(std::string sceneName);
    /// Goes back to the current scene's `prevScene`, or else home.
    void ExitCurScene();
    void DestroyAllScene();
    void SendMessage(std::string_view msg, const std::any& para = {});

    /// Null when there is none, or it is of another class.
    template <class Scene = LogicSceneBase>
    Scene* GetCurScene() const {
        return dynamic_cast<Scene*>(curScene.get());
    }

private:
    void leave(LogicSceneBase& scene, bool destroyScene);
    LogicSceneBase& findOrMake(const std::string& sceneName);
    void show(LogicSceneBase& scene);
    /// Frees the destroyed scenes that no scene can go back to any more.
    void release();

    std::map<std::string, LogicSceneBase& (*)()> factories;
    std::map<std::string, Ref<LogicSceneBase>> sceneMap;  ///< Null for a scene that was destroyed.
    Ref<LogicSceneBase> curScene;
    std::vector<Ref<LogicSceneBase>> destroyed;  ///< Still some scene's `prevScene`, perhaps.
};

}  // namespace ironlane
