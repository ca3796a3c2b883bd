#pragma once

namespace ironlane {

/// Where windows are shown, from back to front.
enum class UILayer { Bottom, MainUI, HUD1, HUD3, Popup, Notice, Guide, Loading, God };

}  // namespace ironlane
