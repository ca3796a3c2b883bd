/*
 * Works out the machine's language, save folder and asset folder once, in the constructor, from
 * the environment, the user database and the program's own location. Window geometry is separate:
 * fitWindow places the screen inside the window, and the point conversions read the margins it
 * stored, so it has to run after a change of window size before points are converted.
 */
#include "platform/device/device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include <glm/common.hpp>

#include "platform/scene/globals.h"

namespace ironlane {
namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset, so the search goes on to the next name.
std::string firstVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

/// The user's home folder: $HOME, else the one the user database names. Empty when there is none, since a relative
/// one would put the save below whatever folder the game was started in.
fs::path homeFolder() {
    if (const fs::path home = firstVariable({"HOME"}); home.is_absolute()) return home;
    std::vector<char> buffer(16384);
    passwd entry{}, *found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        fs::path(found->pw_dir).is_absolute())
        return found->pw_dir;
    return {};
}

/// Empty when the user has no home folder.
std::string userDataDir() {
    // A relative path here is passed over as if the variable were unset, and the home folder
    // decides instead.
    if (const fs::path chosen = firstVariable({"XDG_DATA_HOME"}); chosen.is_absolute()) return chosen / "ironlane";
    const fs::path home = homeFolder();
    return home.empty() ? "" : home / ".local/share/ironlane";
}

/// Beside the program, one folder up (tests and tools), or in the tree that it was installed to.
fs::path findAssets() {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    // The first folder that exists wins, so an installed tree is preferred to assets one folder
    // up.
    for (const char* candidate : {"assets", "../share/ironlane/assets", "../assets"}) {
        if (fs::is_directory(folder / candidate, error)) return (folder / candidate).lexically_normal();
    }
    return {};
}

// Window pixels count down from the top, screen points up from the bottom. In a window 1000 high
// with a screenBottom of 100, pixel y 900 becomes 0 and pixel y 100 becomes 800.
Vector2 fromWindowCorner(const Device& device, Vector2 pixel) {
    return {pixel.x - static_cast<float>(device.screenLeft),
            static_cast<float>(device.windowHeight - device.screenBottom) - pixel.y};
}

}  // namespace

Device::Device()
    : language(languageOfLocale(firstVariable({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}))),
      version(IRONLANE_VERSION), dataDir(userDataDir()), assetsDir(findAssets()) {}

void Device::fitWindow(int width, int height) {
    // Heights per width that a phone's screen may have.
    constexpr float widest = 16.0f / 9, narrowest = 20.0f / 9;
    // At least 1 each way, so that the shape below never divides by zero.
    windowWidth = std::max(width, 1);
    windowHeight = std::max(height, 1);
    const float shape = static_cast<float>(windowHeight) / static_cast<float>(windowWidth);
    // At most one side shrinks. A 1600 x 900 window has shape 0.5625, too wide, so the screen
    // becomes 506 x 900 with 547 pixels to its left. A 540 x 1400 window has shape 2.59, too tall,
    // so it becomes 540 x 1200 with 100 pixels below.
    screenWidth = shape < widest ? std::lround(windowHeight / widest) : windowWidth;
    screenHeight = shape > narrowest ? std::lround(windowWidth * narrowest) : windowHeight;
    screenWidth = std::clamp(screenWidth, 1, windowWidth);
    screenHeight = std::clamp(screenHeight, 1, windowHeight);
    // Whole-number halves: when the spare width or height is odd, the extra pixel falls to the
    // right or the top.
    screenLeft = (windowWidth - screenWidth) / 2;
    screenBottom = (windowHeight - screenHeight) / 2;
}

std::optional<Vector2> Device::windowToScreen(Vector2 pixel) const {
    const Vector2 point = fromWindowCorner(*this, pixel);
    // Clamping leaves a point within the screen unchanged, so equality means that it is inside.
    // Points exactly on the edges count as inside.
    return point == windowToScreenEdge(pixel) ? std::optional(point) : std::nullopt;
}

Vector2 Device::windowToScreenEdge(Vector2 pixel) const {
    return glm::clamp(fromWindowCorner(*this, pixel), Vector2(0), Vector2(screenWidth, screenHeight));
}

Device& device() {
    return global<Device>();
}

// Cuts the encoding, the modifier and any further entries of a LANGUAGE list, then tries each code
// against both the full name and the bare language. "pt_BR.UTF-8" becomes "pt_BR" and matches
// "pt"; "fr:en" becomes "fr". The regional Chinese codes must stay ahead of "zh", which would
// otherwise match "zh_TW" first.
SystemLanguage languageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> known[]{{"ar", Arabic},
                                                                  {"zh_TW", ChineseTraditional},
                                                                  {"zh_HK", ChineseTraditional},
                                                                  {"zh_MO", ChineseTraditional},
                                                                  {"zh", ChineseSimplified},
                                                                  {"fr", French},
                                                                  {"ja", Japanese},
                                                                  {"ko", Korean},
                                                                  {"pt", Portuguese},
                                                                  {"es", Spanish}};
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@:"));
    for (const auto& [code, language] : known) {
        if (code == withRegion || code == withRegion.substr(0, withRegion.find('_'))) return language;
    }
    return Other;
}

}  // namespace ironlane
