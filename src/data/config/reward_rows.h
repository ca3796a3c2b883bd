#pragma once

#include "data/config/row.h"

namespace ironlane::Data::Config {

// clang-format off
/// A daily free box of the shop.
#define IRONLANE_dayFree_COLUMNS(X) \
    X(int, id) X(PicturePath, bgIcon) X(PicturePath, Icon) X(int, name) X(int, descId) X(IntList, rewardPoolIds) \
    X(int, randomCount) X(int, dayLimitCount) X(std::string, adScene)
IRONLANE_ROW(dayFree)

/// An offer of the shop, for coins (`itemType` 1) or diamonds.
#define IRONLANE_limitTimeRefreshReward_COLUMNS(X) \
    X(int, id) X(PicturePath, bgIcon) X(PicturePath, icon) X(int, name) X(int, desc) X(IntList, rewardIds) \
    X(int, itemType) X(int, costCount) X(int, weights)
IRONLANE_ROW(limitTimeRefreshReward)

/// An offer of the shop, for ads.
#define IRONLANE_limitTimeReward_COLUMNS(X) \
    X(int, id) X(PicturePath, bgIcon) X(PicturePath, icon) X(int, name) X(int, desc) X(IntList, rewardIds) \
    X(int, needAdCount) X(int, limitTime) X(std::string, adScene)
IRONLANE_ROW(limitTimeReward)

/// A reward for ads watched today.
#define IRONLANE_watchAdReward_COLUMNS(X) \
    X(int, id) X(int, adCount) X(IntList, rewardIds)
IRONLANE_ROW(watchAdReward)

/// A task of the seasonal event (sheng dan).
#define IRONLANE_shengdan_COLUMNS(X) \
    X(int, id) X(TaskType, taskType) X(int, count) X(int, rewardId) X(int, desc)
IRONLANE_ROW(shengdan)

/// A kind of grid on the dice board (da fu weng).
#define IRONLANE_dafuwenGrid_COLUMNS(X) \
    X(int, id) X(TemplatePath, templatePath) X(int, randomMaxCount) X(DaFuWengGridType, type) X(IntList, paras) \
    X(IntList, paras2)
IRONLANE_ROW(dafuwenGrid)

/// A random event of the board.
#define IRONLANE_dafuwenRandomEvent_COLUMNS(X) \
    X(int, id) X(int, ImtemId) X(int, count) X(int, adCount) X(int, description)
IRONLANE_ROW(dafuwenRandomEvent)

/// A candy (tang guo) level of the board.
#define IRONLANE_dafuwenTangGuoLevelReward_COLUMNS(X) \
    X(int, id) X(int, needCount) X(int, rewardItemId) X(int, rewardCount)
IRONLANE_ROW(dafuwenTangGuoLevelReward)
// clang-format on

}  // namespace ironlane::Data::Config
