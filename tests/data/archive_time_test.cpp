/*
 * Checks what the archive stores and how it behaves as time passes: first start, change of day,
 * waits and offers. The clock is simulated, so a case moves it with WallClock::advance and then
 * asks again. Several getters are compared with StoredSettings directly, because the keys and
 * stored types must stay readable for existing saves. CheckCrossDay is called after the clock has
 * moved, before the daily counters are looked at.
 */
#include "data/archive_test.h"
#include "framework/event_id.h"
#include "platform/device/wall_clock.h"
#include "platform/storage/stored_settings.h"

namespace ironlane {
namespace {

using namespace Archive;
using testing::ElementsAre;

using ArchiveTime = ArchiveTest;

constexpr double referenceInstant = 1627171200;  // 2021-07-25 00:00 UTC

TEST_F(ArchiveTime, DefaultsAreNotWrittenBackAndValuesKeepTheirStoredTypes) {
    EXPECT_TRUE(Get("flag", true));
    EXPECT_FALSE(StoredSettings::has("flag"));
    // A bool is stored as an int, and a 64-bit value as decimal text, since 1 << 40 does not fit
    // an int.
    Set("flag", false);
    EXPECT_EQ(StoredSettings::getInt("flag", -1), 0);
    Set<std::int64_t>("long", 1LL << 40);
    EXPECT_EQ(StoredSettings::getString("long"), "1099511627776");
    EXPECT_EQ(Get<std::int64_t>("long", 0), 1LL << 40);
}

TEST_F(ArchiveTime, EveryWriteOutlivesTheGameUnderItsKey) {
    StoredSettings::open(dataDir);
    AddCoin(7);
    GetCar(car);
    AddCarLevel(car);
    AddCarGaiLiangLevel(car);
    SetPlayerWeaponUpgrade(car, 3);
    AddLevelFaileCount();
    SetGuideStepCmp("bossopen");
    AddOneLifePassCmpLevelCount();
    SetDaFuWengGridToEmptyGrid(9);

    // The restart comes without any explicit save, so each write must have reached the folder by
    // itself. Reopening the same folder then reads the values back from there.
    restartEngine();
    StoredSettings::open(dataDir);
    const std::pair<const char*, int> stored[] = {
        {"item_2", 7},          {"havacar_11", 1},       {"car_level_11", 1},
        {"car_gl_level_11", 1}, {"cw11_3", 1},           {"LevelFaileCount1", 1},
        {"guide_bossopen", 1},  {"onelifepasscmp_0", 1}, {"dfwg9", 5}};
    for (const auto& [key, value] : stored) EXPECT_EQ(StoredSettings::getInt(key), value) << key;
}

TEST_F(ArchiveTime, TheFirstStartIsRecordedOnce) {
    // 10:00 UTC is 18:00 on a clock eight hours ahead. The registration text and the day offset
    // follow the local clock.
    WallClock::simulate(referenceInstant + 10 * hour, 8 * hour);
    tune(42, 5);
    LogFirstEntryTime();
    EXPECT_EQ(GetRegTime(), "2021-07-25 18:00:00");
    WallClock::advance(90);
    // The second call must change nothing: the dice stay at 5 instead of 10, and the 90 seconds
    // still count from the first.
    LogFirstEntryTime();
    EXPECT_EQ(GetItemCount(ItemId::Die), 5);
    EXPECT_EQ(GetFirstEntryTime(), 10 * hour);
    EXPECT_EQ(GetCurTimeWithFiratEntryTime(), 90);
    EXPECT_EQ(Get("first_entry_dayoffset_sec", 0), 18 * hour);
    EXPECT_EQ(Get<std::string>("firstLaunchTime", ""), "637628328000000000");
}

TEST_F(ArchiveTime, TheDayChangesAtMidnightUtcAndCountsOnFromAClockSetBack) {
    // Local midnight would be 05:00 UTC here, so a new day at 00:01 UTC, the second step, shows
    // that the local offset plays no part.
    WallClock::simulate(referenceInstant + 23 * hour, -5 * hour);
    listenTo({EventID::CorsssDay});
    EXPECT_TRUE(CheckCrossDay());
    EXPECT_EQ(GetLastDayNum(), 1);
    // Going back grants nothing, and the day after the one gone back to is a new one.
    const std::pair<int, bool> steps[] = {{hour - 60, false}, {120, true}, {-day, false},
                                          {hour, false},      {day, true}, {day, true}};
    for (const auto& [seconds, isNewDay] : steps) {
        WallClock::advance(seconds);
        EXPECT_EQ(CheckCrossDay(), isNewDay) << seconds;
    }
    // The first check and three of the steps were new days, and each raised the event once.
    EXPECT_EQ(GetLoginDay(), 4);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(ArchiveTime, ANewDayResetsOnlyTheDailyCounters) {
    setRows(configs().dayFreeSet, {{4, {}}});
    setRows(configs().watchAdRewardSet, {{1, {}}, {2, {}}, {3, {}}});
    tune(17, 1);
    CheckCrossDay();
    EXPECT_FALSE(CanSign());
    AddPassLevelCount();
    EXPECT_TRUE(CanSign());
    SetSign();
    EXPECT_FALSE(CanSign());
    AddDayAdCount();
    AddTotalAdCount();
    AddDayFreeAdCount(4);
    AddLimitTimeRewardAdCount(4);
    GetWatchAdReward(2);
    AddTaichitCPAOnedayAdRevenueCache(0.5f);

    WallClock::advance(day);
    CheckCrossDay();
    // No level was passed today, so the level that constant 17 asks for is not a daily condition.
    EXPECT_TRUE(CanSign());
    EXPECT_EQ(GetDayAdCount(), 0);
    EXPECT_EQ(GetDayFreeAdCount(4), 0);
    EXPECT_FALSE(IsWatchAdRewardGet(2));
    EXPECT_EQ(GetTaichitCPAOnedayAdRevenueCache(), 0);
    EXPECT_EQ(GetTotalAdCount(), 1);
    EXPECT_EQ(GetLimitTimeRewardAdCount(4), 1);
}

TEST_F(ArchiveTime, OfflineMinutesCountFromTheLastLossOfFocus) {
    EXPECT_LT(GetOfflineMinutes(), 0);
    SetOfflineTime();
    WallClock::advance(2 * hour);
    EXPECT_EQ(GetOfflineMinutes(), 120);
}

TEST_F(ArchiveTime, ABigLevelUpWaitsFromItsFirstQuery) {
    // The first query starts the wait, and car and level together pick it, so level 4 gets its own
    // 600 seconds. An expired wait goes on below zero: 600 - 700 is -100.
    EXPECT_EQ(GetCarBigBaoYangLastTime(5, 3, 600), 600);
    WallClock::advance(500);
    EXPECT_EQ(GetCarBigBaoYangLastTime(5, 3, 600), 100);
    EXPECT_EQ(GetCarBigBaoYangLastTime(5, 4, 600), 600);
    WallClock::advance(200);
    EXPECT_EQ(GetCarBigBaoYangLastTime(5, 3, 600), -100);
    EXPECT_TRUE(StoredSettings::has("bigbaoyangtime53"));
}

TEST_F(ArchiveTime, TheHomeBoxIsReadyAtFirstAndAdsShortenItsWait) {
    tune(21, 3);
    EXPECT_TRUE(IsBaoXiangTimeEnd());
    ResetBaoXiangEndTime();
    WallClock::advance(hour);
    SubBaoXiangEndTime(hour);
    EXPECT_EQ(GetBaoXiangLastTime(), hour);
    // After one hour passed and one was taken off, one of the three is left. Taking off two more
    // stops at 0.
    SubBaoXiangEndTime(2 * hour);
    EXPECT_EQ(GetBaoXiangLastTime(), 0);
}

TEST_F(ArchiveTime, OffersAreStoredAsTextAndPartsThatAreNoNumbersAreSkipped) {
    SetLimitTimeLiBaoItemIds({3, 7, 12, 7});
    // Only the first 7 goes; the later duplicate stays.
    RemoveLimitTimeLiBaoItemId(7);
    EXPECT_EQ(Get<std::string>("LimitTimeLiBaoItemIds", ""), "3_12_7");
    // Empty parts, x, 4y and a number too large for an int are dropped whole; 4y is not read as 4.
    Set<std::string>("LimitTimeLiBaoItemIds", "_3__x_4y_99999999999_12_");
    EXPECT_THAT(GetLimitTimeLiBaoItemIds(), ElementsAre(3, 12));
}

}  // namespace
}  // namespace ironlane
