#pragma once

#include <any>
#include <string>
#include <string_view>

#include "platform/scene/object.h"

namespace ironlane {

class SceneObject;

/// The messages that scenes understand.
namespace SceneMessage {
inline constexpr std::string_view LoadLevel = "LoadLevel";
inline constexpr std::string_view LoadNewLevel = "LoadNewLevel";
inline constexpr std::string_view ReStart = "ReStart";
inline constexpr std::string_view GameEnd = "GameEnd";
}  // namespace SceneMessage

/// What the player is doing: builds and tears down its own world objects and windows.
class LogicSceneBase : public Object {
public:
    std::string sceneName;
    /// The scene that was current when this one was last entered. It may have been left and destroyed since: then it
    /// waits, without its world, for `LogicSceneManager::ExitCurScene` to build it again.
    Ref<LogicSceneBase> prevScene;
    bool isEndScene = false;  ///< The next scene doesn't remember this one as its `prevScene`.
    bool isReInit = false;    ///< True during `Init` and the `Show` that follows it.
    bool ExitDestory = true;  ///< Leaving the scene destroys it.

    virtual void Init() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Destroy() {}
    virtual void HandleMessage(std::string_view /*msg*/, const std::any& /*para*/) {}
    virtual SceneObject* GetSceneRoot() const { return nullptr; }
};

}  // namespace ironlane
