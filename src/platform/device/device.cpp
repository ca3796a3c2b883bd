#include "platform/device/device.h"

#include <cstdlib>
#include <filesystem>

#include "platform/scene/globals.h"

namespace ironlane {
namespace {

namespace fs = std::filesystem;

std::string firstVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

fs::path userDataDir() {
    const fs::path chosen = firstVariable({"XDG_DATA_HOME"});
    return (chosen.is_absolute() ? chosen : fs::path(firstVariable({"HOME"})) / ".local/share") / "ironlane";
}

/// Beside the program, one folder up (tests and tools), or in the tree that it was installed to.
fs::path findAssets() {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const char* candidate : {"assets", "../share/ironlane/assets", "../assets"}) {
        if (fs::is_directory(folder / candidate, error)) return (folder / candidate).lexically_normal();
    }
    return {};
}

}  // namespace

Device::Device()
    : language(languageOfLocale(firstVariable({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}))),
      version(IRONLANE_VERSION), dataDir(userDataDir()), assetsDir(findAssets()) {}

Device& device() {
    return global<Device>();
}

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
