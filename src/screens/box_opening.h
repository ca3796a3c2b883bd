#pragma once

#include "platform/ui/list.h"
#include "screens/reward_item.h"

namespace ironlane {

/// Opens a treasure box and lets the rewards hop out of it, one by one, into the cells of `itemList`. `root` extends
/// the layout "BoxWindow"; cancelling its timers stops the show, and a new show replaces the one before.
void playBoxOpening(ui::Panel& root, ui::Panel& box, ui::List& itemList, const RewardList& rewards);

}  // namespace ironlane
