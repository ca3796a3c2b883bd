#pragma once

#include "data/config/configs_manager.h"

/// The file with the design tables. `IOTools::Init` must have run.
namespace ironlane::DesignData {

/// Picks the copy to run with: the update folder's, unless it is damaged or unreadable, which is logged, and else the
/// package's. Returns why the game cannot run, naming the file, or nothing when it can.
std::string choose();
/// Loads the copy that `choose` picked.
void loadInto(ConfigsManager& tables);

}  // namespace ironlane::DesignData
