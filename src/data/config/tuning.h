#pragma once

#include "data/config/configs_manager.h"

// clang-format off
/// The constants of `AnythingSet`: row id, name, the column that holds the value, and the least that the game can work
/// with (a number's value, or a list's length). "...Level" is a count of passed levels.
#define IRONLANE_TUNING(X) \
    X(1, PadLift, floatValue, 0)                /* times a pad's slope: the vertical speed that it gives */ \
    X(2, ThemeLoopStart, intValue, 0)           /* the theme position that follows the last theme */ \
    X(3, KillEnergy, intValue, 0) \
    X(4, NormalMultipliers, floatArray, 3)      /* centre, middle and outer zone of the end window's bar */ \
    X(5, RankCoins, intArray, 1) \
    X(6, KillCoins, intValue, 0) \
    X(7, GarageCars, intArray, 1)               /* the first is the starting car */ \
    X(8, CarBladeInterval, floatValue, 0)       /* seconds */ \
    X(9, BonusMultipliers, floatArray, 3) \
    X(10, BigRankNames, intArray, 1) \
    X(12, CatchUpStart, floatValue, 0)          /* share of the track */ \
    X(13, CatchUpInterval, floatValue, 0)       /* seconds */ \
    X(14, CatchUpDistance, floatValue, 0)       /* metres behind the player */ \
    X(15, RivalsLevelUpLevel, intValue, 0) \
    X(16, OfflineLevel, intValue, 0) \
    X(17, SignLevel, intValue, 0) \
    X(18, RankButtonLevel, intValue, 0) \
    X(19, WatchAdLevel, intValue, 0) \
    X(20, HomeBoxLevel, intValue, 0) \
    X(21, HomeBoxHours, intValue, 0) \
    X(22, HomeBoxAdHours, intValue, 0) \
    X(23, HomeBoxDraws, intValue, 1) \
    X(23, HomeBoxRewards, intArray, 1) \
    X(24, ChallengeDelayDays, intValue, 0) \
    X(25, ChallengeOpenSeconds, intValue, 1) \
    X(26, ChallengeClosedSeconds, intValue, 0) \
    X(27, ChallengeTickets, intValue, 1) \
    X(28, ChallengeTicketSeconds, intValue, 1) \
    X(29, ChallengeRpm, floatArray, 2)          /* base and boosted */ \
    X(30, RatingLevels, intArray, 0) \
    X(31, PowerWeights, floatArray, 5)          /* speed, torque, health, melee and ranged damage */ \
    X(32, ChallengeLevel, intValue, 0) \
    X(40, LevelMilestones, intArray, 0) \
    X(42, StartingDice, intValue, 0) \
    X(43, DicePrice, intValue, 0)               /* diamonds */ \
    X(44, DiceBought, intValue, 0) \
    X(45, DiceForAd, intValue, 0) \
    X(46, BoardLevel, intValue, 0) \
    X(47, BossTier, intValue, 0) \
    X(48, BossTrialCarLevel, intValue, 0) \
    X(49, CandiesPerRoll, intValue, 0) \
    X(50, FreeCarGift, intArray, 3)             /* passed levels, item and count */ \
    X(51, AdMilestones, intArray, 0) \
    X(52, BossMilestones, intArray, 0) \
    X(54, OfferRefreshSeconds, intValue, 1) \
    X(55, BlueprintAdDiamonds, intValue, 0)
// clang-format on

/// `Tuning::KillEnergy()`. Start-up has made sure that every row is there.
namespace ironlane::Tuning {

#define IRONLANE_TUNING_GETTER(id, Name, column, least)                                                                \
    inline const auto& Name() {                                                                                        \
        return configs().AnythingSet.GetItem(id)->column();                                                            \
    }
IRONLANE_TUNING(IRONLANE_TUNING_GETTER)
#undef IRONLANE_TUNING_GETTER

}  // namespace ironlane::Tuning
