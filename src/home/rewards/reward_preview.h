#pragma once

#include "platform/ui/list.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {

/// Fills a list with a cell for each row whose item exists. The counts are drawn for show; a claim draws its own.
void previewRewards(ui::List& list, const UIManagerExtension::RewardRows& rows);

}  // namespace ironlane
