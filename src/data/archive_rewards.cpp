
/*
 * Keeps stars, rank tier, sign-in, the timed box and a set of yes/no flags as entries in the
 * stored settings. Stars that are added get spent at once on the next tiers, one cost after
 * another. The box stores the instant at which it ends, while callers pass and receive seconds
 * from now. Sign-in hangs on the stored day number, so it opens again when that number moves.
 */
#include "data/archive_storage.h"
#include "framework/event_dispatcher.h"

namespace ironlane::Archive {

int GetStar() {
    return counter("star_");
}

void AddStar(int count) {
    // Added as double, so that the sum cannot wrap before toInt.
    Set("star_", toInt(double(GetStar()) + count));
    ComputerNewDuanWeiLevel();
    // Climbing sends StarChange before the new tier is stored; this last one goes out when stars
    // and tier agree.
    EventDispatcher::Singleton().DispatchEvent(EventID::StarChange);
}

void SubStar(int count) {
    // Taking more than there is stores a negative number, which GetStar reads as 0: 5 less 8 is
    // stored as -3, and a later gain of 4 gives 4.
    Set("star_", toInt(double(GetStar()) - count));
    EventDispatcher::Singleton().DispatchEvent(EventID::StarChange);
}

int GetDuanWeiLevel() {
    // A tier past the table (a save from a longer table) would index past its end: a crash.
    return std::min(counter("duanwei_level"), configs().rankSet.size() - 1);
}

int ComputerNewDuanWeiLevel() {
    int tier = GetDuanWeiLevel();
    // With costs of 10, 20 and 30, 35 stars at tier 0 leave 25, then 5 at tier 2, where the climb
    // stops. The last tier has no next one, so stars pile up there.
    while (tier < configs().rankSet.size() - 1) {
        const int needed = configs().rankSet.getList()[tier].toNextNeedStar();
        if (GetStar() <= 0 || GetStar() < needed) break;
        SubStar(needed);
        Set("duanwei_level", ++tier);
    }
    return tier;
}

bool DuanWeiLevelGetRewardState(int level) {
    return Get(key("duanwei_level_get_", level), false);
}

void SetDuanWeiLevelGetRewardState(int level, bool state) {
    Set(key("duanwei_level_get_", level), state);
}

int GetSignDayCount() {
    return counter("SignDayCount");
}

void AddSignDayCount() {
    increment("SignDayCount");
}

bool CanSign() {
    return TotalPassLevelCount() >= Tuning::SignLevel() && !Get(key("SignDay", GetLastDayNum()), false);
}

void SetSign() {
    Set(key("SignDay", GetLastDayNum()), true);
}

void ResetBaoXiangEndTime() {
    SetBaoXiangEndTime(toInt(Tuning::HomeBoxHours() * 3600.0));
}

// Takes a wait, not an instant: 600 at reference second 1000 stores 1600.
void SetBaoXiangEndTime(int second) {
    Set("BaoXiangEndTime", toInt(double(referenceSeconds()) + second));
}

void SubBaoXiangEndTime(int second) {
    SetBaoXiangEndTime(GetBaoXiangLastTime() - second);
}

int GetBaoXiangLastTime() {
    // 0 stands for an end never set. It becomes now, so a new save finds the box ready.
    if (Get("BaoXiangEndTime", 0) == 0) SetBaoXiangEndTime(0);
    const int remaining = toInt(std::max(double(Get("BaoXiangEndTime", 0)) - referenceSeconds(), 0.0));
    // An end set under a clock that ran ahead would lock the box for years.
    const int longest = toInt(Tuning::HomeBoxHours() * 3600.0);
    if (remaining <= longest) return remaining;
    SetBaoXiangEndTime(longest);
    return longest;
}

bool IsBaoXiangTimeEnd() {
    return GetBaoXiangLastTime() <= 0;
}

bool FirstUseBaoXiang() {
    return Get("BaoXiangFirstUse", true);
}

void UseBaoXiang() {
    Set("BaoXiangFirstUse", false);
}

void SetLimitTimeLiBaoItemIds(const IntList& ids) {
    Set("LimitTimeLiBaoItemIds", joined(ids));
}

IntList GetLimitTimeLiBaoItemIds() {
    return split(Get<std::string>("LimitTimeLiBaoItemIds", ""));
}

void RemoveLimitTimeLiBaoItemId(int id) {
    IntList ids = GetLimitTimeLiBaoItemIds();
    // Removes the first match only: 3 taken from 3, 5, 3 leaves 5, 3.
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
    SetLimitTimeLiBaoItemIds(ids);
}

int GetLimitTimeRefreshLastTime() {
    return Get("xssxrt", 0);
}

void UpdateLimitTimeRefreshLastTime() {
    Set("xssxrt", referenceSeconds());
}

int GetLimitTimeRefreshLastPassTime() {
    // Until the first update the wait counts from reference second 0.
    return secondsSinceStored("xssxrt", 0);
}

bool IsShengDanItemCmp(int id) {
    return Get(key("IsShengDanItemCmp", id), false);
}

void SetShengDanItemCmp(int id) {
    Set(key("IsShengDanItemCmp", id), true);
}

bool IsGetFreeCar() {
    return Get("GetFreeCar", false);
}

void SetGetFreeCar() {
    Set("GetFreeCar", true);
}

bool RateLike() {
    return Get("RateLike", false);
}

void SetRateLike() {
    Set("RateLike", true);
}

bool NeedTipsIDFA() {
    return Get("NeedTipsIDFA", true);
}

void SetNoNeedTipsIDFA() {
    Set("NeedTipsIDFA", false);
}

}  // namespace ironlane::Archive
