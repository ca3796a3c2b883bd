/*
 * Tracks the chosen line of bosses and how far the player has come in it. Each line has its own
 * stored level, which indexes the line's bossIds, and the id found there leads to the boss row.
 * The total of passes is shared by the lines.
 */
#include "data/archive_storage.h"

namespace ironlane::Archive {
namespace {

std::string bossLevelKey() {
    return GetSelectBoss() == firstBossLineId ? "bosslevel" : key("bosslevel", GetSelectBoss());
}

const IntList& lineOfBosses() {
    return configs().bossSelectSet.GetItem(GetSelectBoss())->bossIds();
}

// In a line of 5 bosses a stored 7 reads as 4, the last position.
int withinLine(int level) {
    // A level past the line-up (a save from a longer line-up) would index past its end: a crash.
    return std::min(level, static_cast<int>(lineOfBosses().size()) - 1);
}

}  // namespace

bool IsBossOpen() {
    return GetDuanWeiLevel() >= Tuning::BossTier();
}

int GetSelectBoss() {
    const int id = Get("GetSelectBoss", firstBossLineId);
    return configs().bossSelectSet.GetItem(id) ? id : firstBossLineId;
}

void SetSelectBoss(int id) {
    Set("GetSelectBoss", id);
}

int GetBossLevel() {
    return withinLine(counter(bossLevelKey()));
}

void AddBossLevel() {
    // Beating the last boss leaves the level where it is, but the pass still counts towards the
    // total.
    Set(bossLevelKey(), withinLine(GetBossLevel() + 1));
    AddBossTotalPassCount();
}

void AddBossTotalPassCount() {
    reportMilestone("event_put_boss_", increment("BossTotalPassCount"), Tuning::BossMilestones());
}

int GetBossTotalPassCount() {
    return counter("BossTotalPassCount");
}

const bossItem* GetBossCfg() {
    return configs().bossSet.GetItem(lineOfBosses()[GetBossLevel()]);
}

int GetBossHostCarId() {
    const int id = Get("bosshostid", GetCurSelectCarId());
    return configs().CarSet.GetItem(id) ? id : GetCurSelectCarId();
}

void SetBossHostCarId(int carId) {
    Set("bosshostid", carId);
}

}  // namespace ironlane::Archive
