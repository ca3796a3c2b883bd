/*
 * Runs the one-life challenge in repeating periods, each an open stretch followed by a closed one.
 * ActiveOpenTime works out the period from the clock, and UpdateOneLifePassActiveState stores its
 * index when it has changed. Stage progress, the start mark and tickets are kept under keys that
 * carry this index, so changing it switches to another set of values. Revives and the total of
 * tickets spent are shared by the periods.
 */
#include <climits>

#include "data/archive_storage.h"

namespace ironlane::Archive {
namespace {

constexpr int revivesPerAttempt = 3;

std::string periodKey(std::string_view prefix) {
    return key(prefix, GetOneLifePassActiveIndex());
}

}  // namespace

bool IsOneLifePassCanShow() {
    return TotalPassLevelCount() >= Tuning::ChallengeLevel();
}

int ActiveOpenTime(const std::string& name, int openDelayDay, int continueTime, int nextDelay, int& activeOpenCount) {
    activeOpenCount = 0;
    if (Get(name + "_firstOpen", true)) {
        const int untilOpening =
            toInt(openDelayDay * 86400.0 - Get("first_entry_dayoffset_sec", 0) - secondsSince(GetFirstEntryTime()));
        // A first start stored under a clock that ran ahead must not put the opening years away.
        if (untilOpening > 0) return std::min(untilOpening, toInt(openDelayDay * 86400.0));
        // The opening time is saved before the flag, so a game that ends between the two writes
        // simply opens again at the next call.
        Set(name + "_open", referenceSeconds());
        Set(name + "_firstOpen", false);
        return 0;
    }
    // A clock set back before the opening would give a negative period number, and reset the stored progress.
    const int elapsed = std::max(secondsSince(Get(name + "_open", referenceSeconds())), 0);
    // With 100 seconds open and 50 closed, 320 seconds after the opening give period 2 and -80, so
    // 80 seconds remain; 270 give period 1 and 30 seconds until the next opening. The sum must be
    // above zero, since it is the divisor.
    const int period = toInt(double(continueTime) + nextDelay);
    activeOpenCount = elapsed / period;
    const int intoPeriod = elapsed % period;
    return intoPeriod < continueTime ? intoPeriod - continueTime : period - intoPeriod;
}

bool UpdateOneLifePassActiveState(int& openLastTime, int& index) {
    openLastTime = INT_MAX;
    index = 0;
    if (!IsOneLifePassCanShow()) return false;
    openLastTime = ActiveOpenTime("onelifepass", Tuning::ChallengeDelayDays(), Tuning::ChallengeOpenSeconds(),
                                  Tuning::ChallengeClosedSeconds(), index);
    if (index == GetOneLifePassActiveIndex()) return true;
    // The reset and the refill still write under the old index, which is replaced last. A period
    // with nothing stored yet reads as no stages passed, not started and full tickets.
    ResetOneLifePass();
    AddOneLifePassTiaoZhanCount(9999);
    SetOneLifePassActiveIndex(index);
    return true;
}

int GetOneLifePassActiveIndex() {
    // A negative period would pick a stage row before the table's start: a crash.
    return std::max(Get("onelifepassactiveindex", 0), 0);
}

void SetOneLifePassActiveIndex(int index) {
    Set("onelifepassactiveindex", index);
}

void ResetOneLifePass() {
    Set(periodKey("onelifepasscmp_"), 0);
    Set(periodKey("OneLifePassCurIndexStart"), false);
    Set("OneLifePassRebirthAdcount", revivesPerAttempt);
}

bool IsOneLifePassCurIndexStart() {
    return Get(periodKey("OneLifePassCurIndexStart"), false);
}

void SetOneLifePassCurIndexStart() {
    Set(periodKey("OneLifePassCurIndexStart"), true);
}

int GetOneLifePassCmpLevelCount() {
    return counter(periodKey("onelifepasscmp_"));
}

void AddOneLifePassCmpLevelCount() {
    increment(periodKey("onelifepasscmp_"));
}

int GetOneLifePassTiaoZhanCount() {
    // A negative count would keep the challenge shut until tickets had come back past zero.
    return std::max(Get(periodKey("onelifepasslifecount_"), Tuning::ChallengeTickets()), 0);
}

int AddOneLifePassTiaoZhanCount(int c) {
    const int tickets = std::min(Tuning::ChallengeTickets(), toInt(double(GetOneLifePassTiaoZhanCount()) + c));
    Set(periodKey("onelifepasslifecount_"), tickets);
    if (tickets == Tuning::ChallengeTickets()) SetOneLifePassAutoAddTiaoZhanCountStartTime(0);
    return tickets;
}

void SubOneLifePassTiaoZhanCount() {
    const int tickets = GetOneLifePassTiaoZhanCount();
    // Only a ticket spent from a full stock starts the refill clock. Below that it is already
    // running, and a restart would lose the time waited so far.
    if (tickets >= Tuning::ChallengeTickets()) SetOneLifePassAutoAddTiaoZhanCountStartTime(0);
    Set(periodKey("onelifepasslifecount_"), std::max(tickets - 1, 0));
    increment("OneLifePassTotalTiaoZhanCount");
}

int GetOneLifePassTotalTiaoZhanCount() {
    return counter("OneLifePassTotalTiaoZhanCount");
}

void SetOneLifePassAutoAddTiaoZhanCountStartTime(int offset) {
    Set(periodKey("onelifepassautoaddtzcscount_"), referenceSeconds() + offset);
}

int UpdateOneLifePassAutoAddTiaoZhanCount() {
    constexpr int full = -1;
    if (GetOneLifePassTiaoZhanCount() >= Tuning::ChallengeTickets()) return full;
    const int interval = Tuning::ChallengeTicketSeconds();
    const int elapsed = secondsSinceStored(periodKey("onelifepassautoaddtzcscount_"), referenceSeconds());
    if (elapsed <= 0) return interval;
    if (elapsed >= interval) {
        if (AddOneLifePassTiaoZhanCount(elapsed / interval) >= Tuning::ChallengeTickets()) return full;
        // Keeps the part of an interval already waited. With an interval of 600 and 1500 seconds
        // elapsed, 2 tickets come back, the clock is set 300 seconds into the past, and 300
        // remain.
        SetOneLifePassAutoAddTiaoZhanCountStartTime(-(elapsed % interval));
    }
    return interval - elapsed % interval;
}

int GetOneLifePassRebirthAdCount() {
    return clamp(Get("OneLifePassRebirthAdcount", revivesPerAttempt), 0, revivesPerAttempt);
}

void SubOneLifePassRebirthAdCount() {
    Set("OneLifePassRebirthAdcount", std::max(GetOneLifePassRebirthAdCount() - 1, 0));
}

const challengeItem& GetOneLifePassStage(int stage) {
    const challengeSet& stages = configs().challengeSet;
    // The rows form groups of one period each, and the periods go round them: 27 rows with 9
    // stages make 3 groups, so period 4 uses group 1, and its stage 2 is row 11. The table needs
    // at least one whole group, or the remainder would divide by zero.
    const int group = GetOneLifePassActiveIndex() % (stages.size() / challengeStageCount);
    return stages.getList()[group * challengeStageCount + clamp(stage, 0, challengeStageCount - 1)];
}

const RewardItemItem* GetOneLifeCurLevelRewardCfg() {
    // The number of stages passed is also the position of the next one. After the last stage the
    // clamp keeps the result at that stage's reward.
    return configs().RewardItemSet.GetItem(GetOneLifePassStage(GetOneLifePassCmpLevelCount()).rewardIds()[0]);
}

}  // namespace ironlane::Archive
