/*
 * Resolves resource names to contents, paths or URLs, looking in the update folder before the
 * application package. Init fills the shared Paths that the lookups build on, so it has to run
 * before them.
 */
#include "framework/io_tools.h"

#include "framework/io_android_loader.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/log.h"

namespace ironlane::IOTools {
namespace {

struct Paths {
    std::string updateResBasePath;
    std::string packageResBasePath;
    std::string packageResBaseWWWPath;  ///< The same as a URL.
};

}  // namespace

void Init() {
    // Names are appended with no separator: a dataDir of "/data/game" and the name "a.bin" give
    // "/data/game/Config/res/a.bin".
    global<Paths>() = {.updateResBasePath = device().dataDir + "/Config/res/",
                       .packageResBasePath = Assets::fullPath(""),
                       .packageResBaseWWWPath = "file://" + Assets::fullPath("")};
    Files::makeFolders(GetUpdateBasePath());
}

std::optional<std::string> GetResFileData(const std::string& name, bool fromPackage) {
    if (name.empty()) Log::error("GetResFileData name is null!");
    // Existence alone decides: once a copy is found here, the package isn't tried, even if reading
    // that copy fails.
    if (IsResInUpdateDir(name)) return Files::read(GetUpdateBasePath() + name);
    return fromPackage ? GetPackageFileData(name) : std::nullopt;
}

std::optional<std::string> GetPackageFileData(const std::string& name) {
    return IOAndroidLoader::Instance().GetBytes(name);
}

bool IsResInUpdateDir(const std::string& name) {
    return Files::exists(GetUpdateBasePath() + name);
}

std::string GetResUrlPath(const std::string& resName) {
    // The package URL is the fallback and isn't checked, so getting one doesn't prove that the
    // file exists.
    return IsResInUpdateDir(resName) ? "file:///" + GetUpdateBasePath() + resName : GetPackageResWWWPath(resName);
}

std::string GetPackageResPath(const std::string& resName) {
    return global<Paths>().packageResBasePath + resName;
}

std::string GetPackageResWWWPath(const std::string& resName) {
    return global<Paths>().packageResBaseWWWPath + resName;
}

const std::string& GetUpdateBasePath() {
    return global<Paths>().updateResBasePath;
}

}  // namespace ironlane::IOTools
