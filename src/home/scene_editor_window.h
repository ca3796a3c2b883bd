#pragma once

#include "framework/names/windows.h"
#include "framework/ui/base_window.h"

namespace ironlane {

/// The level editor's place in the window registry. In the game it has no content, and nothing opens it.
class SceneEditorWindow final : public BaseWindow {
public:
    static constexpr const PackageComNamePair& content = WinResConfig::SceneEditorWindow;
    static constexpr std::string_view className = content.name;

    SceneEditorWindow() : BaseWindow(std::string(className)) {}
};

}  // namespace ironlane
