/*
 * Turns the stored candies into finished levels. The archive keeps one level number and the
 * candies left over; climb() moves both on, and next() reads the row that follows.
 */
#include "modes/board/windows/candy_levels.h"

#include "data/archive.h"
#include "data/config/configs_manager.h"
#include "data/config/fixed_ids.h"

namespace ironlane::CandyLevels {

RewardList climb() {
    const auto& rows = configs().dafuwenTangGuoLevelRewardSet.getList();
    int candies = Archive::GetItemCount(ItemId::Candy);
    int level = Archive::GetDaFuWengTangGuoLevel();
    RewardList rewards;
    // With 25 candies and rows that need 10 and 12, two levels are paid and 3 candies stay for the
    // third.
    for (; level < std::ssize(rows) && candies >= rows[level].needCount(); ++level) {
        candies -= rows[level].needCount();
        rewards.push_back({rows[level].rewardItemId(), rows[level].rewardCount()});
    }
    // Nothing is written when no level was reached, which ends the re-entry set off by the candy
    // write below.
    if (rewards.empty()) return rewards;
    // The level first: a change of the candy count comes back here.
    Archive::SetDaFuWengTangGuoLevel(level);
    Archive::SetItemCount(ItemId::Candy, candies);
    return rewards;
}

const dafuwenTangGuoLevelRewardItem& next() {
    const auto& rows = configs().dafuwenTangGuoLevelRewardSet.getList();
    // The stored level counts finished rows, so it is also the index of the next one.
    return rows[std::min<std::size_t>(Archive::GetDaFuWengTangGuoLevel(), rows.size() - 1)];
}

}  // namespace ironlane::CandyLevels
