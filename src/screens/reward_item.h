#pragma once

#include <vector>

#include "platform/scene/handler.h"

namespace ironlane {

/// An amount of an item, as granted or shown.
struct RewardItem {
    int itemId = 0;
    int count = 0;

    bool operator==(const RewardItem&) const = default;
};

using RewardList = std::vector<RewardItem>;

/// What "OpenBaoXiangWindow" is opened with.
struct BoxRewards {
    RewardList rewards;  ///< Already granted.
    Action againCall;    ///< Opens another box; empty when there is none to offer.
};

}  // namespace ironlane
