#pragma once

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

    int screenWidth = 540;    ///< Pixels.
    int screenHeight = 1170;  ///< Pixels.
    SystemLanguage language;  ///< From the locale variables.

    std::string productName = "Ironlane";
    std::string packageId = "com.ironlane.game";
    std::string version;

    std::string dataDir;    ///< The persistent data folder; by default the user's (XDG).
    std::string assetsDir;  ///< Found near the program; empty when there is none.

    /// In pixels from the bottom left. A window has no notches.
    Rect safeArea() const { return {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)}; }
    /// The screen counts as 360 density-independent pixels wide.
    float dpi() const { return static_cast<float>(screenWidth) * 160 / 360; }
};

Device& device();

/// The language of a locale name such as "pt_BR.UTF-8".
SystemLanguage languageOfLocale(std::string_view locale);

}  // namespace ironlane
