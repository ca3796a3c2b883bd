/*
 * Names the ad placements that callers hand to the ad calls, which send the text with the events
 * of the request. Two placements need different values to be told apart there.
 */
#pragma once

/// The places that show an ad; the value is the "ad_position" of its events.
namespace ironlane::AdSceneId {

inline constexpr const char* NormalSuccess = "NormalSuccess";
inline constexpr const char* NormalContinue = "NormalContinue";
inline constexpr const char* BonusSuccess = "BonusSuccess";
inline constexpr const char* BonusContinue = "BonusContinue";
inline constexpr const char* CarBigUpgrade = "CarBigUpgrade";
inline constexpr const char* CarModuleUpgrade = "CarModuleUpgrade";
inline constexpr const char* CarPurchase = "CarPurchase";
inline constexpr const char* ShopFree = "ShopFree";
inline constexpr const char* ShopDiscount = "ShopDiscount";
inline constexpr const char* Trial = "Trial";
inline constexpr const char* signIn = "SignIn";
inline constexpr const char* OfflineReward = "OfflineReward";
// The text differs from the constant's name here and in several lines below, so look for the
// value, not the name, when matching events.
inline constexpr const char* BaoXiang = "HomeBox";
inline constexpr const char* OneLifePassFuhuo = "ChallengeContinue";  ///< Fu huo: revive.
inline constexpr const char* OneLifePassAddTiaoZhanCount = "ChallengeTimes";
inline constexpr const char* DaFuWengFuhuo = "DFWContinue";
inline constexpr const char* DaFuWengShaiZi = "DFWPurchaseDice";
inline constexpr const char* DaFuWengZhiDingShaiZi = "DFWDesignationDice";
inline constexpr const char* BossTryOut = "BossTrial";
inline constexpr const char* BossContinue = "BossContinue";

// The prefix keeps these apart from the values above: interNormalSuccess and NormalSuccess count
// as separate placements.
inline constexpr const char* interNormalSuccess = "interNormalSuccess";
inline constexpr const char* interBonusSuccess = "interBonusSuccess";
inline constexpr const char* interOneLifePassSuccess = "interChallengeSuccess";
inline constexpr const char* interBossSuccess = "interBossSuccess";

}  // namespace ironlane::AdSceneId
