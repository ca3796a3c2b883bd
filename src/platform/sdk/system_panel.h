#pragma once

#include "platform/ui/panel.h"

namespace ironlane {

/// Builds a component of the UI package "Base", which holds what shows outside the game's windows. Null when it is
/// missing.
ui::Panel* createSystemPanel(const std::string& component);

}  // namespace ironlane
