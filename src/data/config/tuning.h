#pragma once

#include "data/config/configs_manager.h"
#include "framework/names/tuning.h"

// clang-format off
/// The constants of `AnythingSet`: name (whose row id the bake gives in `TuningId`), the column that holds the value, and
/// the least that the game can work with (a number's value, or a list's length). "...Level" is a count of passed levels.
#define IRONLANE_TUNING(X) \
    X(PadLift, floatValue, 0)                /* times a pad's slope: the vertical speed that it gives */ \
    X(ThemeLoopStart, intValue, 0)           /* the theme position that follows the last theme */ \
    X(KillEnergy, intValue, 0) \
    X(NormalMultipliers, floatArray, 3)      /* centre, middle and outer zone of the end window's bar */ \
    X(RankCoins, intArray, 1) \
    X(KillCoins, intValue, 0) \
    X(GarageCars, intArray, 1)               /* the first is the starting car */ \
    X(CarBladeInterval, floatValue, 0)       /* seconds */ \
    X(BonusMultipliers, floatArray, 3) \
    X(BigRankNames, intArray, 1) \
    X(CatchUpStart, floatValue, 0)          /* share of the track */ \
    X(CatchUpInterval, floatValue, 0)       /* seconds */ \
    X(CatchUpDistance, floatValue, 0)       /* metres behind the player */ \
    X(RivalsLevelUpLevel, intValue, 0) \
    X(OfflineLevel, intValue, 0) \
    X(SignLevel, intValue, 0) \
    X(RankButtonLevel, intValue, 0) \
    X(WatchAdLevel, intValue, 0) \
    X(HomeBoxLevel, intValue, 0) \
    X(HomeBoxHours, intValue, 0) \
    X(HomeBoxAdHours, intValue, 0) \
    X(HomeBoxDraws, intValue, 1) \
    X(HomeBoxRewards, intArray, 1) \
    X(ChallengeDelayDays, intValue, 0) \
    X(ChallengeOpenSeconds, intValue, 1) \
    X(ChallengeClosedSeconds, intValue, 0) \
    X(ChallengeTickets, intValue, 1) \
    X(ChallengeTicketSeconds, intValue, 1) \
    X(ChallengeRpm, floatArray, 2)          /* base and boosted */ \
    X(RatingLevels, intArray, 0) \
    X(PowerWeights, floatArray, 5)          /* speed, torque, health, melee and ranged damage */ \
    X(ChallengeLevel, intValue, 0) \
    X(LevelMilestones, intArray, 0) \
    X(StartingDice, intValue, 0) \
    X(DicePrice, intValue, 0)               /* diamonds */ \
    X(DiceBought, intValue, 0) \
    X(DiceForAd, intValue, 0) \
    X(BoardLevel, intValue, 0) \
    X(BossTier, intValue, 0) \
    X(BossTrialCarLevel, intValue, 0) \
    X(CandiesPerRoll, intValue, 0) \
    X(FreeCarGift, intArray, 3)             /* passed levels, item and count */ \
    X(AdMilestones, intArray, 0) \
    X(BossMilestones, intArray, 0) \
    X(OfferRefreshSeconds, intValue, 1) \
    X(BlueprintAdDiamonds, intValue, 0)
// clang-format on

/// `Tuning::KillEnergy()`. Start-up has made sure that every row is there.
namespace ironlane::Tuning {

#define IRONLANE_TUNING_GETTER(Name, column, least)                                                                    \
    inline const auto& Name() {                                                                                        \
        return configs().AnythingSet.GetItem(TuningId::Name)->column();                                                \
    }
IRONLANE_TUNING(IRONLANE_TUNING_GETTER)
#undef IRONLANE_TUNING_GETTER

}  // namespace ironlane::Tuning
