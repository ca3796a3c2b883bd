/*
 * Clears the list first, so calling it again replaces the preview instead of adding to it.
 */
#include "home/rewards/reward_preview.h"

namespace ironlane {

void previewRewards(ui::List& list, const UIManagerExtension::RewardRows& rows) {
    list.clearCells();
    for (const RewardItem reward : UIManagerExtension::drawRewards(rows)) {
        UIManagerExtension::SetItemInfo(list.addCell(), reward.itemId, reward.count);
    }
}

}  // namespace ironlane
