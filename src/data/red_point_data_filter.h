#pragma once

#include "data/config/configs_manager.h"

/// Whether something waits for the player, so that its button shows a red dot.
namespace ironlane::RedPointDataFilter {

bool IsCarCanMerge(int id);
bool HaveCarMergerBySuiPian();
/// Can be modified.
bool IsCarCanGaiLiang(int id);
/// Can be levelled up for coins.
bool IsCarCanBaoYang(int id);
bool HaveCarRedPoint(int id);
bool HaveAllCarRedPoint();
/// A rank tier's reward.
bool NeepTipDuanWeiReward();
bool HaveWatchAdReward();
/// A reward of the seasonal event.
bool HaveShengDanReward();

/// The row behind one of today's watch-ad slots; null when the table is empty.
const watchAdRewardItem* watchAdRow(int slot);
/// How far the player is with a seasonal task of that type; -1 for the types that are bought.
int taskProgress(TaskType type);

}  // namespace ironlane::RedPointDataFilter
