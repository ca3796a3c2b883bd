#pragma once

#include <cstdint>

#include "data/config/configs_manager.h"
#include "data/config/fixed_ids.h"

/// The player's progress. Every write is saved at once, and a stored value that makes no sense reads as one that does.
/// Instants are reference seconds: since 2021-07-25 00:00 UTC, measured on the local wall clock.
namespace ironlane::Archive {

inline constexpr const char* themeIndexKey = "themeIndex";
inline constexpr const char* levelIndexInThemeKey = "levelIndexInTheme";

/// For bool, int, float, std::string and std::int64_t.
template <class T>
T Get(const std::string& key, T def);
template <class T>
void Set(const std::string& key, T value);

// Time and the day change
void LogFirstEntryTime();
int GetFirstEntryTime();
int GetCurTimeWithFiratEntryTime();
/// When the game was first started, as text for analytics.
std::string GetRegTime();
/// True when a new day has begun; its counters are then reset and `CorsssDay` raised.
bool CheckCrossDay();
void OnCrossDay();
int GetLastDayNum();
void SetLastDayNum(int num);
int GetLoginDay();
void AddLoginDay();
void SetOfflineTime();
int GetOfflineMinutes();

// Items. Counts stay within 0..INT_MAX, and every change raises the item events.
int GetItemCount(int id);
void AddItemCount(int id, int count);
void SubItemCount(int id, int count);
void SetItemCount(int id, int count);
int GetCoin();
void AddCoin(int count);
void SubCoin(int count);
int GetDiamond();
void AddDiamond(int count);
void SubDiamond(int count);
/// What an open victory window still owes, as item id and count. It is stored with the win, so that a game that ends
/// before the window closes pays it at its next start.
struct OwedItem {
    int itemId = 0;
    int count = 0;
};
void SetOwedItems(const std::vector<OwedItem>& items);
/// Pays, once, what a victory window left owing.
void PayOwedItems();

// Cars. Levels count from 0. gai liang: modification; bao yang: level-up; lan tu: blueprint.
bool HaveCar(int id);
/// Gives the player the car.
void GetCar(int id);
void UpdateCarMaxQuality(const std::string& q);
std::string GetCarMaxQuality();
bool HaveMerge();
void SetHaveMerge();
bool FirstOpenLanTuShop();
void SetNotFirstOpenLanTuShop();
int GetCurSelectCarId();
void SetCurSelectCarId(int id);
int GetCarLevel(int carId);
void AddCarLevel(int carId);
int GetCarGaiLiangLevel(int carId);
void AddCarGaiLiangLevel(int carId);
int GetPlayerWeaponLevel(int carId, int weaponId);
void SetPlayerWeaponUpgrade(int carId, int weaponId);
int GetCarUnlockAdCount(int carId);
void AddCarUnlockAdCount(int carId);
/// Seconds left of a big level-up's wait, which starts at the first query.
int GetCarBigBaoYangLastTime(int carId, int level, int totalTime);
int GetTryOutCarCount(int carId);
void AddTryOutCarCount(int carId);
void SetTryOutCarCount(int carId, int value);

// The main road
int TotalPassLevelCount();
void SetTotalPassLevelCount(int c);
void AddPassLevelCount();
int GetLevelFaileCount(int level);
void AddLevelFaileCount();
const ThemeItem* GetThemeItem(int index);
const ThemeItem* GetCurThemeItem();
const ThemeItem* GetNextThemeItem();
const LevelItem* GetCurLevelItem();
void AddThemeIndex();
void SetThemeIndex(int index);
/// The current level's position in its theme.
int GetLevelIndex();
void SetLevelIndex(int index);
void AddLevelIndex();
bool ShowFunctionTip(int levelId);
void SetShowFunctionTip(int levelId);
bool IsGuideStepCmp(const std::string& step);
void SetGuideStepCmp(const std::string& step);

// Ads
int GetDayAdCount();
void AddDayAdCount();
int GetTotalAdCount();
void AddTotalAdCount();
int GetTotalRewardAndInterstitialAdCount();
void AddTotalRewardAndInterstitialAdCount();
int GetDayFreeAdCount(int itemId);
void AddDayFreeAdCount(int itemId);
int GetLimitTimeRewardAdCount(int itemId);
void AddLimitTimeRewardAdCount(int itemId);
bool IsWatchAdRewardGet(int id);
/// Marks today's reward of that slot as taken.
void GetWatchAdReward(int id);
float GetTaichitCPAOnedayAdRevenueCache();
void AddTaichitCPAOnedayAdRevenueCache(float v);
void ClearTaichitCPAOnedayAdRevenueCache();
float GetTaichiTroasCache();
void SetTaichiTroasCache(float v);

// Stars and rank tiers (duan wei)
int GetStar();
void AddStar(int count);
void SubStar(int count);
int GetDuanWeiLevel();
/// Spends stars on promotions, and returns the tier.
int ComputerNewDuanWeiLevel();
bool DuanWeiLevelGetRewardState(int level);
void SetDuanWeiLevelGetRewardState(int level, bool state);

// Sign-in
int GetSignDayCount();
void AddSignDayCount();
bool CanSign();
void SetSign();

// The home screen's treasure box (bao xiang)
void ResetBaoXiangEndTime();
void SetBaoXiangEndTime(int second);
void SubBaoXiangEndTime(int second);
int GetBaoXiangLastTime();
bool IsBaoXiangTimeEnd();
bool FirstUseBaoXiang();
void UseBaoXiang();

// The shop's timed offers (li bao)
void SetLimitTimeLiBaoItemIds(const IntList& ids);
IntList GetLimitTimeLiBaoItemIds();
void RemoveLimitTimeLiBaoItemId(int id);
int GetLimitTimeRefreshLastTime();
void UpdateLimitTimeRefreshLastTime();
int GetLimitTimeRefreshLastPassTime();

// Things that happen once. sheng dan: the seasonal event, whose tasks go by position.
bool IsShengDanItemCmp(int id);
void SetShengDanItemCmp(int id);
bool IsGetFreeCar();
void SetGetFreeCar();
bool RateLike();
void SetRateLike();
bool NeedTipsIDFA();
void SetNoNeedTipsIDFA();

// The one-life challenge. tiao zhan count: tickets.
bool IsOneLifePassCanShow();
/// While open, minus the seconds that it stays so; while closed, the seconds until it opens.
int ActiveOpenTime(const std::string& name, int openDelayDay, int continueTime, int nextDelay, int& activeOpenCount);
/// Moves the progress on to the current period. False while the challenge is still locked.
bool UpdateOneLifePassActiveState(int& openLastTime, int& index);
int GetOneLifePassActiveIndex();
void SetOneLifePassActiveIndex(int index);
void ResetOneLifePass();
bool IsOneLifePassCurIndexStart();
void SetOneLifePassCurIndexStart();
int GetOneLifePassCmpLevelCount();
void AddOneLifePassCmpLevelCount();
int GetOneLifePassTiaoZhanCount();
int AddOneLifePassTiaoZhanCount(int c);
void SubOneLifePassTiaoZhanCount();
int GetOneLifePassTotalTiaoZhanCount();
void SetOneLifePassAutoAddTiaoZhanCountStartTime(int offset);
/// Adds the tickets that have come back. Returns the seconds until the next, or -1 when they are full.
int UpdateOneLifePassAutoAddTiaoZhanCount();
int GetOneLifePassRebirthAdCount();
void SubOneLifePassRebirthAdCount();
/// Stage 0 to 8 of the current period.
const challengeItem& GetOneLifePassStage(int stage);
const RewardItemItem* GetOneLifeCurLevelRewardCfg();

// The dice board (da fu weng). Grids count from 1. zhan li: combat power; tang guo: candy.
bool IsDaFuWengOpen();
int GetDaFuWengLevelId();
void SetDaFuWengLevelId(int v);
const dafuwenGridItem* GetDaFuWengGridData(int index);
void SetDaFuWengGridToEmptyGrid(int index);
void SetDaFuWengGridToItemCfgId(int index, int tableId);
/// Which of its row's cars stands on an enemy grid.
int GetDaFuWengGridIntPara(int index);
int GetDaFuWengGridAiCarZhanLi(int index);
void RandomAndSaveDaDuWengAiCarData(int gridIndex, bool lowZhanLi);
void RandomDaDuWengData();
int GetDaFuWengHostLastGridIndex();
void SetDaFuWengHostLastGridIndex(int v);
int GetDaFuWengTangGuoLevel();
void SetDaFuWengTangGuoLevel(int level);
bool FirstRandomDaFuWeng();
void NotFirstRandomDaFuWeng();
int DaFuWengBigBaoXiangMultiple();
void AddDaFuWengBigBaoXiangMultiple();
void ResetDaFuWengBigBaoXiangMultiple();

// Bosses
bool IsBossOpen();
int GetSelectBoss();
void SetSelectBoss(int id);
int GetBossLevel();
void AddBossLevel();
void AddBossTotalPassCount();
int GetBossTotalPassCount();
const bossItem* GetBossCfg();
int GetBossHostCarId();
void SetBossHostCarId(int carId);

}  // namespace ironlane::Archive
