#include "app/design_data.h"

#include <filesystem>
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

/// An update copy may be this many times the package's size before it is refused unread: reading a huge file would
/// hold the start for seconds, or end it where memory is limited.
constexpr std::uintmax_t largestGrowth = 8;

/// Why the update copy is refused before it is read, or nothing.
std::string findExcess() {
    std::error_code error;
    const std::uintmax_t update = std::filesystem::file_size(IOTools::GetUpdateBasePath() + fileName, error);
    if (error) return {};
    const std::uintmax_t package = std::filesystem::file_size(IOTools::GetPackageResPath(fileName), error);
    if (error || update <= package * largestGrowth) return {};
    return fmt::format("is far larger than the game's own ({} bytes against {})", update, package);
}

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
        std::string damage = findExcess();
        std::optional<std::string> update;
        if (damage.empty()) update = IOTools::GetResFileData(fileName, false);
        if (damage.empty()) damage = findDamage(update);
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
