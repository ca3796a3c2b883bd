#pragma once

#include "data/config/configs_manager.h"
#include "platform/ui/panel.h"
#include "screens/reward_item.h"
#include "screens/window_messages.h"

/// What the screens share on top of the window manager. A `reason` is the analytics method of a grant; an empty one
/// logs nothing. Items that the item table lacks are never granted.
namespace ironlane::UIManagerExtension {

using RewardRows = std::vector<const RewardItemItem*>;

/// A line of text that hides itself after a second.
void ShowTip(int textId);
void ShowTip(std::string text);
void OpenUrl(std::string url);
void OpenRate(Action onClose);
/// Queues a window on the home screen. It is dropped while there is no main window.
void RegisterPopup(std::string_view winName, int priority, int msgId = 0, std::any para = {});

/// The rows with those ids, without the ones that don't exist.
RewardRows rewardRows(const IntList& rewardIds);
/// Up to `count` different entries of `rewardIds`, in random order.
RewardRows pickRewardRows(IntList rewardIds, int count);
/// Draws a count from the row's range.
RewardItem drawReward(const RewardItemItem& row);
/// The same for each row whose item exists.
RewardList drawRewards(const RewardRows& rows);
/// Adds one reward to the save and logs it, without showing anything. False for an unknown item.
bool grantReward(RewardItem reward, std::string_view reason);
/// What an open victory window owes, kept in the save with its win (an empty list once it has paid).
void oweRewards(const RewardList& rewards);

/// Grants and shows. Coins and diamonds fly to their counters from `startUIObj`, or from the middle of the screen when
/// it is null; with any other item, or with `forceNoFly`, the reward window opens.
void ShowRewards(const RewardList& rewards, const ui::Widget* startUIObj, std::string_view reason,
                 bool forceNoFly = false);
void ShowRewards(const RewardRows& rows, const ui::Widget* startUIObj, std::string_view reason);
void ShowRewards(const RewardItemItem& row, const ui::Widget* startUIObj, std::string_view reason);
void ShowRewards(RewardItem reward, const ui::Widget* startUIObj, std::string_view reason);
void ShowRewards(int itemId, int count, const ui::Widget* startUIObj, std::string_view reason);
void ShowRewards(const RewardList& rewards, Vector3 worldPos, std::string_view reason, bool forceNoFly = false);
/// The pieces scatter by up to `size` around `startUIPos`, a point of the UI root.
void ShowRewards(const RewardList& rewards, Vector2 startUIPos, Vector2 size, std::string_view reason,
                 bool forceNoFly = false);

/// Grants, and shows the rewards coming out of a treasure box (bao xiang).
void ShowRewardsUseBaoXiang(const RewardList& rewards, std::string_view reason, Action againCall = {});
void ShowRewardsUseBaoXiang(const RewardRows& rows, std::string_view reason, Action againCall = {});
/// The same with the dice board's box, which never offers another.
void ShowDaFuWengRewardsBaoXiang(const RewardList& rewards, std::string_view reason, const Action& againCall = {});

/// Of an item of the package "Main".
std::string GetItemUrl(std::string_view res);
/// Fills a cell's "iconLoader" and "bgLoader".
void setItemIcons(ui::Panel& item, const itemItem& itemCfg);
/// The same, for a cell read through its binding.
void setItemIcons(ui::Widget& iconLoader, ui::Widget& bgLoader, const itemItem& itemCfg);
/// Fills those and its "title". An unknown id leaves the cell as it is.
void SetItemInfo(ui::Panel& item, const itemItem& itemCfg, int count);
void SetItemInfo(ui::Panel& item, int itemId, int count);
/// Shows the least that the reward gives.
void SetItemInfoByRewardId(ui::Panel& item, int rewardId);

/// Seconds as "01:01:01".
std::string FormatTime(int lastTime);

}  // namespace ironlane::UIManagerExtension
