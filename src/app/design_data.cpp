#include "app/design_data.h"

#include <utility>

#include "data/config/design_check.h"
#include "framework/io_tools.h"
#include "platform/device/log.h"
#include "platform/scene/globals.h"

namespace ironlane::DesignData {
namespace {

constexpr const char* fileName = "design.bytes";

struct Chosen {
    std::string bytes;
};

/// Why a copy with these bytes won't do, or nothing when it will.
std::string findDamage(const std::optional<std::string>& bytes) {
    if (!bytes) return "cannot be read";
    ConfigsManager tables;
    if (!tables.loadAll(*bytes)) return "is damaged: its tables cannot all be read";
    const std::vector<DesignFault> faults = findDesignFaults(tables);
    return faults.empty() ? "" : "is damaged: " + faults.front().describe();
}

}  // namespace

std::string choose() {
    if (IOTools::IsResInUpdateDir(fileName)) {
        std::optional<std::string> update = IOTools::GetResFileData(fileName, false);
        const std::string damage = findDamage(update);
        if (damage.empty()) {
            global<Chosen>().bytes = std::move(*update);
            return {};
        }
        // A damaged update copy would leave tables short (a crash at the first missing row); the package's is sound.
        Log::error("{}{} {}; the game's own copy is used", IOTools::GetUpdateBasePath(), fileName, damage);
    }
    std::optional<std::string> package = IOTools::GetPackageFileData(fileName);
    if (!package) return IOTools::GetPackageResPath(fileName) + " is missing or cannot be read";
    global<Chosen>().bytes = std::move(*package);
    return {};
}

void loadInto(ConfigsManager& tables) {
    tables.loadAll(std::exchange(global<Chosen>().bytes, {}));
}

}  // namespace ironlane::DesignData
