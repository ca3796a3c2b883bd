#include "app/design_data.h"

#include "data/config/design_check.h"
#include "framework/io_tools.h"

namespace ironlane::DesignData {
namespace {

constexpr const char* fileName = "design.bytes";
constexpr std::size_t listedFaults = 10;

std::string filePath() {
    return IOTools::IsResInUpdateDir(fileName) ? IOTools::GetUpdateBasePath() + fileName
                                               : IOTools::GetPackageResPath(fileName);
}

}  // namespace

bool loadInto(ConfigsManager& tables) {
    const auto bytes = IOTools::GetResFileData(fileName, true);
    if (bytes) tables.loadAll(*bytes);
    return bytes.has_value();
}

std::string findProblem() {
    ConfigsManager tables;
    if (!loadInto(tables)) return filePath() + " is missing or cannot be read";
    std::vector<DesignFault> faults = findDesignFaults(tables);
    if (faults.empty()) return {};
    faults.resize(std::min(faults.size(), listedFaults));
    std::string problem = filePath() + " is damaged:";
    for (const DesignFault& fault : faults) problem += "\n  " + fault.describe();
    return problem;
}

}  // namespace ironlane::DesignData
