#pragma once

#include "data/config/configs_manager.h"

/// The file with the design tables. `IOTools::Init` must have run.
namespace ironlane::DesignData {

/// False when there is no such file.
bool loadInto(ConfigsManager& tables);
/// Why the game cannot run with it, naming the file; empty when it can.
std::string findProblem();

}  // namespace ironlane::DesignData
