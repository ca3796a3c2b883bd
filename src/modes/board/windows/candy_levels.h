#pragma once

#include "data/config/reward_rows.h"
#include "screens/reward_item.h"

/// The levels that the candies of the dice board fill, one after another.
namespace ironlane::CandyLevels {

/// Spends candies on as many levels as they reach, in order, and returns those levels' rewards for the caller to grant.
RewardList climb();
/// The level that is being filled; the highest once all are done.
const Data::Config::dafuwenTangGuoLevelRewardItem& next();

}  // namespace ironlane::CandyLevels
