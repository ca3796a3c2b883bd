#pragma once

#include "data/config/configs_manager.h"
#include "screens/bindings/main_sheng_dan_item_collect.h"

namespace ironlane {

/// A task of the seasonal event in its cell. Its place in the list is where it stood when the window opened; what
/// the cell says follows the player's money.
class SeasonTask {
public:
    enum class Standing { canDo, notToDo, cmp };

    /// `index` is the row's position in its table.
    SeasonTask(int index, const shengdanItem& row, ui::Panel& cell);

    Standing standing() const;
    /// Fills the cell, and gives its button the action.
    void show() const;
    /// Shows the money that the player has now, and whether it is enough.
    void followCounts();

private:
    struct Currency;

    /// Null unless the task is bought.
    const Currency* currency() const;
    bool isKnownType() const { return count >= 0; }
    bool isEnough() const { return isKnownType() && count >= data->count(); }
    /// The description, the pages and the button's look.
    void showStanding() const;
    void act() const;

    int index;
    const shengdanItem* data;
    const RewardItemItem* rewardCfg;
    MainShengDanItemCollect itemUis;
    bool isCmp;  ///< Done before.
    int count;   ///< The player's progress, or money; -1 for an unknown type of task.
};

}  // namespace ironlane
