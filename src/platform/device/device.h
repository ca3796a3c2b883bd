#pragma once

#include <optional>
#include <string>

#include "platform/math/vector.h"

namespace ironlane {

enum class SystemLanguage {
    Other,
    Arabic,
    ChineseSimplified,
    ChineseTraditional,
    French,
    Japanese,
    Korean,
    Portuguese,
    Spanish
};

/// Facts about the machine and the installed game.
struct Device {
    Device();

    // The screen is the game's phone-shaped picture; the window around it may have any shape.
    int screenWidth = 540;    ///< Pixels.
    int screenHeight = 1170;  ///< Pixels.
    int windowWidth = 540;    ///< Pixels.
    int windowHeight = 1170;  ///< Pixels.
    int screenLeft = 0;       ///< Pixels of the window to the left of the screen.
    int screenBottom = 0;     ///< Pixels of the window below the screen.
    SystemLanguage language;  ///< From the locale variables.

    std::string productName = "Ironlane";
    std::string packageId = "com.ironlane.game";
    std::string version;

    std::string dataDir;    ///< The persistent data folder; by default the user's (XDG); empty when the user has none.
    std::string assetsDir;  ///< Found near the program; empty when there is none.

    /// Shows the game in a window of that many pixels: on the largest screen from 16:9 to 20:9 tall that fits,
    /// centred.
    void fitWindow(int width, int height);
    /// A point of the window, in pixels from its top left, as a screen point; none when it is beside the screen.
    std::optional<Vector2> windowToScreen(Vector2 pixel) const;
    /// The same, but a point beside the screen goes to its nearest edge.
    Vector2 windowToScreenEdge(Vector2 pixel) const;

    /// In pixels from the bottom left. A window has no notches.
    Rect safeArea() const { return {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)}; }
    /// The screen counts as 360 density-independent pixels wide.
    float dpi() const { return static_cast<float>(screenWidth) * 160 / 360; }
};

Device& device();

/// The language of a locale name such as "pt_BR.UTF-8".
SystemLanguage languageOfLocale(std::string_view locale);

}  // namespace ironlane
