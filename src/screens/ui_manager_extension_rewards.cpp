/*
 * Turns configured reward rows into item counts, adds them to the archive and opens a window that
 * shows the result. Rows come from rewardRows or pickRewardRows, get their amounts in drawRewards,
 * and then go to ShowRewards or to one of the two box functions. The ShowRewards overloads all end
 * in the one that takes a position and a size, which grants first and then picks the window. The
 * windows receive a list of what to show, while the granting itself happens here in grantReward.
 * Only oweRewards grants nothing and just records the items in the archive.
 */
#include "data/archive.h"
#include "framework/names/windows.h"
#include "framework/ui/ui_manager.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/ui/screen.h"
#include "screens/item_flight.h"
#include "screens/ui_manager_extension.h"
#include "services/analytics/game_events.h"

namespace ironlane::UIManagerExtension {
namespace {

// A list of up to nine entries goes into the box as it is; from ten on it is merged first.
constexpr std::size_t boxCapacity = 9;

bool itemExists(int itemId) {
    return configs().itemSet.GetItem(itemId) != nullptr;
}

// Keeps the order in which items first appear and adds later counts to the first entry: item 7
// twice, item 3 once and item 7 three times become item 7 five times and item 3 once.
RewardList mergedByItem(const RewardList& rewards) {
    RewardList merged;
    for (const RewardItem& reward : rewards) {
        const auto first = std::ranges::find(merged, reward.itemId, &RewardItem::itemId);
        if (first == merged.end()) {
            merged.push_back(reward);
        } else {
            first->count += reward.count;
        }
    }
    return merged;
}

/// Returns the entries that the box is to show.
RewardList grantFromBox(const RewardList& rewards, std::string_view reason) {
    // Merging before the grant means that the archive and the event get one summed entry per item,
    // the same entries that the window shows.
    RewardList shown = rewards.size() > boxCapacity ? mergedByItem(rewards) : rewards;
    for (const RewardItem& reward : shown) grantReward(reward, reason);
    return shown;
}

}  // namespace

// Ids without a row are skipped, so the result can be shorter than the input. Order and duplicates
// are kept, and the pointers refer to rows that the configuration owns.
RewardRows rewardRows(const IntList& rewardIds) {
    RewardRows rows;
    for (const int id : rewardIds) {
        if (const RewardItemItem* row = configs().RewardItemSet.GetItem(id)) rows.push_back(row);
    }
    return rows;
}

// Draws without replacement from its own copy of the ids, so the caller's list stays intact. It
// stops early when the ids run out, and a count of zero or less gives an empty result. An id
// without a row still uses up one of the draws, because the lookup comes last.
RewardRows pickRewardRows(IntList rewardIds, int count) {
    IntList picked;
    while (std::ssize(picked) < count && !rewardIds.empty()) {
        const auto drawn = rewardIds.begin() + Random::range(0, static_cast<int>(rewardIds.size()));
        picked.push_back(*drawn);
        rewardIds.erase(drawn);
    }
    return rewardRows(picked);
}

// The row's count list must hold two entries, the bounds of the draw. Each call draws anew, so the
// result has to be passed on for the window to show the amount that was granted.
RewardItem drawReward(const RewardItemItem& row) {
    return {row.itemId(), Random::range(row.count()[0], row.count()[1])};
}

RewardList drawRewards(const RewardRows& rows) {
    RewardList rewards;
    for (const RewardItemItem* row : rows) {
        if (itemExists(row->itemId())) rewards.push_back(drawReward(*row));
    }
    return rewards;
}

// An item without a configuration changes nothing and returns false. An empty reason still grants,
// but sends no event.
bool grantReward(RewardItem reward, std::string_view reason) {
    if (!itemExists(reward.itemId)) return false;
    Archive::AddItemCount(reward.itemId, reward.count);
    if (!reason.empty()) GameEvents::itemsGained(reward.itemId, reward.count, reason);
    return true;
}

void oweRewards(const RewardList& rewards) {
    std::vector<Archive::OwedItem> owed;
    for (const RewardItem& reward : rewards) {
        if (itemExists(reward.itemId)) owed.push_back({reward.itemId, reward.count});
    }
    Archive::SetOwedItems(owed);
}

// Flies the items only if each granted one is a coin or a diamond: 50 coins and 5 diamonds fly,
// but one further item of another kind sends the whole list to the reward window.
void ShowRewards(const RewardList& rewards, Vector2 startUIPos, Vector2 size, std::string_view reason,
                 bool forceNoFly) {
    bool canFly = !forceNoFly;
    for (const RewardItem& reward : rewards) {
        const bool hasCounter = reward.itemId == ItemId::Coin || reward.itemId == ItemId::Diamond;
        // The grant must stay on the left of the condition: with the counter test first, coins and
        // diamonds would never reach the archive. An item that was refused does not prevent the
        // flight.
        if (grantReward(reward, reason) && !hasCounter) canFly = false;
    }
    UIManager& manager = UIManager::Singleton();
    if (canFly) {
        manager.OpenWithMsg(WinResConfig::ItemFlyWindow.name, UILayer::Notice, ItemFlyMessage::Rewards,
                            RewardFlight{{startUIPos, size}, rewards});
    } else {
        manager.OpenWithMsg(WinResConfig::RewardWindow.name, UILayer::HUD3, OpeningMessage::Granted, rewards);
    }
}

void ShowRewards(const RewardList& rewards, const ui::Widget* startUIObj, std::string_view reason, bool forceNoFly) {
    const FlightOrigin origin = FlightOrigin::at(startUIObj);
    ShowRewards(rewards, origin.start, origin.spread, reason, forceNoFly);
}

void ShowRewards(const RewardList& rewards, Vector3 worldPos, std::string_view reason, bool forceNoFly) {
    const Camera* camera = Camera::main();
    // Without a main camera the position cannot be projected, so the flight starts where it would
    // for a missing widget.
    const FlightOrigin origin = camera
                                    ? FlightOrigin{ui::screen().screenToRoot(Vector2(camera->worldToScreen(worldPos)))}
                                    : FlightOrigin::at(nullptr);
    ShowRewards(rewards, origin.start, origin.spread, reason, forceNoFly);
}

void ShowRewards(const RewardRows& rows, const ui::Widget* startUIObj, std::string_view reason) {
    ShowRewards(drawRewards(rows), startUIObj, reason);
}

void ShowRewards(const RewardItemItem& row, const ui::Widget* startUIObj, std::string_view reason) {
    ShowRewards(drawReward(row), startUIObj, reason);
}

void ShowRewards(RewardItem reward, const ui::Widget* startUIObj, std::string_view reason) {
    ShowRewards(RewardList{reward}, startUIObj, reason);
}

void ShowRewards(int itemId, int count, const ui::Widget* startUIObj, std::string_view reason) {
    ShowRewards(RewardItem{itemId, count}, startUIObj, reason);
}

void ShowRewardsUseBaoXiang(const RewardList& rewards, std::string_view reason, Action againCall) {
    // The grant runs while the message is being built, so the items are in the archive before the
    // window opens.
    UIManager::Singleton().OpenWithMsg(WinResConfig::OpenBaoXiangWindow.name, UILayer::HUD3, OpeningMessage::Box,
                                       BoxRewards{grantFromBox(rewards, reason), std::move(againCall)});
}

void ShowRewardsUseBaoXiang(const RewardRows& rows, std::string_view reason, Action againCall) {
    ShowRewardsUseBaoXiang(drawRewards(rows), reason, std::move(againCall));
}

void ShowDaFuWengRewardsBaoXiang(const RewardList& rewards, std::string_view reason, const Action& /*againCall*/) {
    UIManager::Singleton().OpenWithMsg(WinResConfig::DaFuWengBaoXiangWindow.name, UILayer::HUD3,
                                       OpeningMessage::BoardBox, grantFromBox(rewards, reason));
}

}  // namespace ironlane::UIManagerExtension
