/*
 * Compares the player's state in Archive with thresholds in the configuration tables. Nothing is
 * cached or written here, so an answer holds only until that state changes. The per-car checks
 * feed HaveCarRedPoint, which HaveAllCarRedPoint runs over the garage's cars until one says yes.
 */
#include "data/red_point_data_filter.h"

#include "data/archive.h"
#include "data/config/tuning.h"
#include "data/table_extension.h"

namespace ironlane::RedPointDataFilter {

bool IsCarCanMerge(int id) {
    const CarItem* car = configs().CarSet.GetItem(id);
    return car && !Archive::HaveCar(id) && Archive::GetItemCount(car->suiPianId()) >= car->unlockSuiPianCount();
}

bool HaveCarMergerBySuiPian() {
    return std::ranges::any_of(Tuning::GarageCars(), IsCarCanMerge);
}

bool IsCarCanGaiLiang(int id) {
    const CarItem* car = configs().CarSet.GetItem(id);
    const int level = Archive::GetCarGaiLiangLevel(id);
    // A next level must exist: with 4 ids, level 2 can go on to 3, but at level 3 the sum reaches
    // the size and the answer is no.
    if (!car || !Archive::HaveCar(id) || level + 1 >= std::ssize(car->gailiangIds())) return false;
    // The price stands in the current level's row, whereas IsCarCanBaoYang reads it from the next
    // level's.
    return Archive::GetItemCount(car->suiPianId()) >=
           TableExtension::GetCarGaiLiangAttribute(*car, level)->remouldCostNum();
}

bool IsCarCanBaoYang(int id) {
    const CarItem* car = configs().CarSet.GetItem(id);
    const int nextLevel = Archive::GetCarLevel(id) + 1;
    // GetCarAttribute clamps the level, so without this limit a car at the top would be offered
    // its last row again.
    if (!car || !Archive::HaveCar(id) || nextLevel >= std::ssize(car->attribute())) return false;
    const CarAttributeItem* next = TableExtension::GetCarAttribute(*car, nextLevel);
    return next && !next->bigBaoYang() && next->upgradeCoinCost() <= Archive::GetCoin();
}

bool HaveCarRedPoint(int id) {
    return IsCarCanMerge(id) || IsCarCanGaiLiang(id) || IsCarCanBaoYang(id);
}

bool HaveAllCarRedPoint() {
    return std::ranges::any_of(Tuning::GarageCars(), HaveCarRedPoint);
}

bool NeepTipDuanWeiReward() {
    for (const rankItem& row : configs().rankSet.getList()) {
        // Relies on rows in ascending id order. At level 2, ids 2 and 3 are checked and 4 ends the
        // search.
        if (row.id() > Archive::GetDuanWeiLevel() + 1) break;
        if (row.id() != 1 && !Archive::DuanWeiLevelGetRewardState(row.id())) return true;
    }
    return false;
}

const watchAdRewardItem* watchAdRow(int slot) {
    const watchAdRewardSet& rows = configs().watchAdRewardSet;
    // Each day moves on by a full set of slots and wraps round: with 3 slots and 10 rows, slot 1
    // on day 4 takes row (4 * 3 + 1) % 10 = 3.
    return rows.size() == 0 ? nullptr
                            : &rows.getList()[(Archive::GetLoginDay() * watchAdSlotCount + slot) % rows.size()];
}

bool HaveWatchAdReward() {
    for (int slot = 0; slot < watchAdSlotCount; ++slot) {
        const watchAdRewardItem* row = watchAdRow(slot);
        if (row && Archive::GetDayAdCount() >= row->adCount() && !Archive::IsWatchAdRewardGet(slot)) return true;
    }
    return false;
}

int taskProgress(TaskType type) {
    switch (type) {
    case TaskType::DailyLogin: return Archive::GetLoginDay();
    case TaskType::AdCount: return Archive::GetTotalAdCount();
    case TaskType::PassedLevels: return Archive::TotalPassLevelCount();
    default: return -1;
    }
}

bool HaveShengDanReward() {
    int position = 0;
    for (const shengdanItem& task : configs().shengdanSet.getList()) {
        // The archive knows tasks by position, so the count must advance even when the second
        // operand is skipped.
        if (!Archive::IsShengDanItemCmp(position++) && taskProgress(task.taskType()) >= task.count()) return true;
    }
    return false;
}

}  // namespace ironlane::RedPointDataFilter
