/*
 * Loads the package before creating from it; a failed load gives null.
 */
#include "platform/sdk/system_panel.h"

#include "platform/ui/packages.h"

namespace ironlane {

ui::Panel* createSystemPanel(const std::string& component) {
    return ui::Packages::load("UI/Base") ? ui::Packages::create("Base", component) : nullptr;
}

}  // namespace ironlane
