/*
 * Gives the archive typed access to the stored settings, and a clock that counts from a fixed
 * reference instant. Counters, lists and instants all end up as single entries, read through Get
 * and written through Set. Reading is forgiving: counters are clamped, and instants ahead of the
 * clock are pulled back to now. CheckCrossDay turns the clock into a day number and starts the
 * daily reset when that number grows.
 */
#include "data/archive_storage.h"

#include <climits>
#include <ctime>
#include <sstream>

#include "data/data_hooks.h"
#include "framework/event_dispatcher.h"
#include "platform/device/wall_clock.h"
#include "platform/math/parse_number.h"
#include "platform/storage/stored_settings.h"

namespace ironlane::Archive {
namespace {

// 18833 whole days of 86400 seconds, so the reference falls on midnight UTC.
constexpr double baseUtcRefTime = 1627171200;
constexpr int secondsPerDay = 86400;

// The zone offset of the reference instant is taken once, when this object is made; regTime is
// filled by the first GetRegTime.
struct TimeBase {
    double baseLocalRefTime = baseUtcRefTime + WallClock::localOffset(baseUtcRefTime);
    std::string regTime;
};

double localNow() {
    const double now = WallClock::now();
    return now + WallClock::localOffset(now);
}

double sinceReference() {
    // Both sides carry a zone offset, so it cancels out while the offset stays the same. If it was
    // 7200 at the reference and is 3600 now, the result is 3600 less than the seconds really
    // passed.
    return localNow() - global<TimeBase>().baseLocalRefTime;
}

int referenceMinutes() {
    return toInt(sinceReference() / 60);
}

}  // namespace

// The type of `def` picks the kind of entry, so a key must be read with the type it was written
// with. A 64-bit number is kept as text, and text that does not parse gives `def`; a bool is kept
// as an int.
template <class T>
T Get(const std::string& key, T def) {
    if constexpr (std::is_same_v<T, std::string>) {
        return StoredSettings::getString(key, def);
    } else if constexpr (std::is_same_v<T, float>) {
        return StoredSettings::getFloat(key, def);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return parseNumber<T>(StoredSettings::getString(key)).value_or(def);
    } else {
        return static_cast<T>(StoredSettings::getInt(key, def));
    }
}

template <class T>
void Set(const std::string& key, T value) {
    if constexpr (std::is_same_v<T, std::string>) {
        StoredSettings::setString(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        StoredSettings::setFloat(key, value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        StoredSettings::setString(key, std::to_string(value));
    } else {
        StoredSettings::setInt(key, value);
    }
    // The engine saves at the end of the frame: what one action pays and gives reaches the disk together.
}

// The template bodies are in this file, so other files can link only against the types listed
// below. A new type needs a line here, and its own branch in Get and Set if an int cannot hold it.
#define IRONLANE_STORED_TYPE(T)                                                                                        \
    template T Get(const std::string&, T);                                                                             \
    template void Set(const std::string&, T);
IRONLANE_STORED_TYPE(bool)
IRONLANE_STORED_TYPE(int)
IRONLANE_STORED_TYPE(float)
IRONLANE_STORED_TYPE(std::string)
IRONLANE_STORED_TYPE(std::int64_t)

std::string key(std::string_view prefix, int number) {
    // Nothing separates the two parts: "a1" with 2 and "a" with 12 would share one entry.
    return fmt::format("{}{}", prefix, number);
}

std::string joined(const IntList& numbers) {
    std::string text;
    for (const int number : numbers) text += key(text.empty() ? "" : "_", number);
    return text;
}

// Undoes `joined`, keeping order and duplicates: "3_x_5" gives 3 and 5.
IntList split(const std::string& text) {
    IntList numbers;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, '_');) {
        if (const auto number = parseNumber<int>(part)) numbers.push_back(*number);
    }
    return numbers;
}

int referenceSeconds() {
    return toInt(sinceReference());
}

int secondsSince(int instant) {
    // Subtracted as double, since a damaged instant near INT_MIN would overflow an int.
    return toInt(double(referenceSeconds()) - instant);
}

int secondsSinceStored(const std::string& key, int whenAbsent) {
    const int elapsed = secondsSince(Get(key, whenAbsent));
    if (elapsed >= 0) return elapsed;
    // Reading repairs the entry: 500 stored at second 450 becomes 450 and gives 0, and ten seconds
    // later the result is 10.
    Set(key, referenceSeconds());
    return 0;
}

int counter(const std::string& key) {
    // A damaged or edited save must not give a negative count, nor one whose + 1 wraps: a wrong count, not a crash.
    return clamp(Get(key, 0), 0, 100'000'000);
}

int increment(const std::string& key) {
    // At the limit this stores and returns 100,000,001, but the next read gives 100,000,000 again,
    // so the count stands still without wrapping.
    const int count = counter(key) + 1;
    Set(key, count);
    return count;
}

void reportMilestone(std::string_view prefix, int count, const IntList& milestones) {
    // The match is exact, so a count that jumps over a milestone reports nothing.
    if (std::ranges::count(milestones, count) > 0) global<DataHooks>().logMilestone(key(prefix, count), std::nullopt);
}

void LogFirstEntryTime() {
    // 0 means that there was no first start yet. This check keeps the starting dice from being
    // paid again.
    if (GetFirstEntryTime() != 0) return;
    // Saved together with the dice, so that no first start can end up without them.
    StoredSettings::setInt("first_entry_time", referenceSeconds());
    // Seconds since local midnight: a local time of 90000 gives 3600.
    StoredSettings::setInt("first_entry_dayoffset_sec", toInt(std::fmod(localNow(), secondsPerDay)));
    AddItemCount(ItemId::Die, Tuning::StartingDice());
}

int GetFirstEntryTime() {
    return Get("first_entry_time", 0);
}

int GetCurTimeWithFiratEntryTime() {
    return secondsSince(GetFirstEntryTime());
}

std::string GetRegTime() {
    // Stored as ticks of 100 ns since the year 1, in the zone UTC+8.
    constexpr std::int64_t ticksPerSecond = 10'000'000, secondsTo1970 = 62'135'596'800, zoneTicks = 288'000'000'000;
    std::string& regTime = global<TimeBase>().regTime;
    // Built once and then served from memory, so a later change to the stored ticks does not show
    // while this text is held.
    if (!regTime.empty()) return regTime;
    if (Get<std::int64_t>("firstLaunchTime", 0) <= 0) {
        Set("firstLaunchTime",
            std::int64_t(WallClock::now() * ticksPerSecond) + secondsTo1970 * ticksPerSecond + zoneTicks);
    }
    // The zone's eight hours stay in the result, so gmtime_r gives the UTC+8 clock with no further
    // conversion: a launch at instant 0 yields 28800, printed as 08:00:00.
    const std::time_t instant = Get<std::int64_t>("firstLaunchTime", 0) / ticksPerSecond - secondsTo1970;
    std::tm date{};
    gmtime_r(&instant, &date);
    regTime = fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                          date.tm_hour, date.tm_min, date.tm_sec);
    Log::info("{}", regTime);
    return regTime;
}

bool CheckCrossDay() {
    // Rounding up makes the first day number 1: half a day gives 1, and a day and a half gives 2.
    const int day = toInt(std::ceil(static_cast<float>(sinceReference() / secondsPerDay)));
    // A clock that was set back would otherwise hold every daily reset until the day stored is reached again; the
    // count starts from today instead, granting nothing for the way back.
    if (day > 0 && day < GetLastDayNum()) SetLastDayNum(day);
    // Days that were missed count as one crossing: from 5 to 9 there is a single reset. On a new
    // save the stored day is 0, so the first check already crosses.
    if (day <= 0 || day <= GetLastDayNum()) return false;
    // Stored before the reset runs, so that the code it calls sees the new day and a nested check
    // returns false.
    SetLastDayNum(day);
    OnCrossDay();
    EventDispatcher::Singleton().DispatchEvent(EventID::CorsssDay);
    return true;
}

int GetLastDayNum() {
    return Get("last_day_id", 0);
}

void SetLastDayNum(int num) {
    Set("last_day_id", num);
}

int GetLoginDay() {
    return counter("loginDay");
}

void AddLoginDay() {
    increment("loginDay");
}

void SetOfflineTime() {
    Set("OfflineMinutes", referenceMinutes());
}

int GetOfflineMinutes() {
    // With nothing stored, INT_MAX makes the result hugely negative, not a long absence. A clock
    // that was set back gives a negative number too.
    return toInt(double(referenceMinutes()) - Get("OfflineMinutes", INT_MAX));
}

}  // namespace ironlane::Archive
