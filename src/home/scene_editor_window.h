#pragma once

#include "framework/ui/base_window.h"
#include "framework/ui/win_res_config.h"

namespace ironlane {

/// The level editor's place in the window registry. In the game it has no content, and nothing opens it.
class SceneEditorWindow final : public BaseWindow {
public:
    static constexpr std::string_view className = WinResConfig::SceneEditorWindow.name;

    SceneEditorWindow() : BaseWindow(std::string(className)) {}
};

}  // namespace ironlane
