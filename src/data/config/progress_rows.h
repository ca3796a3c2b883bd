#pragma once

#include "data/config/row.h"

namespace ironlane::Data::Config {

// clang-format off
/// A track.
#define IRONLANE_Level_COLUMNS(X) \
    X(int, id) X(LevelType, type) X(LevelPath, configPath) X(TexturePath, curveMapPath) X(float, curveY) \
    X(IntList, aiCars) X(Vec3, offsetPos) X(Vec3, eulerAngles) X(int, otherAINum) X(int, tips) X(int, functionTips) \
    X(IntList, tryRandomCarIds) X(MaterialName, skybox) X(int, fogR) X(int, fogG) X(int, fogB) X(bool, rebirthForward)
IRONLANE_ROW(Level)

/// A run of levels.
#define IRONLANE_Theme_COLUMNS(X) \
    X(int, id) X(bool, enableStamp) X(std::string, defaultTireEffect) X(PicturePath, icon) X(IntList, levels)
IRONLANE_ROW(Theme)

/// An order of themes; the game plays `androidInland`.
#define IRONLANE_ThemeAll_COLUMNS(X) \
    X(int, id) X(IntList, iosInland) X(IntList, iosOversea) X(IntList, androidInland) X(IntList, androidOversea)
IRONLANE_ROW(ThemeAll)

/// A rank tier. The tier is the row's position.
#define IRONLANE_rank_COLUMNS(X) \
    X(int, id) X(int, bigRank) X(IntList, rewardIds) X(int, toNextNeedStar)
IRONLANE_ROW(rank)

/// A day of the sign-in.
#define IRONLANE_signin_COLUMNS(X) \
    X(int, id) X(IntList, rewardIds)
IRONLANE_ROW(signin)

/// A stage of the one-life challenge, nine to a period.
#define IRONLANE_challenge_COLUMNS(X) \
    X(int, id) X(IntList, levels) X(IntList, rewardIds) X(PicturePath, icon) X(int, name) X(int, description) \
    X(IntList, reviveRandomCarIds) X(bool, isDouble)
IRONLANE_ROW(challenge)

/// Reserved.
#define IRONLANE_Guide_COLUMNS(X) \
    X(int, id) X(std::string, triggerParas) X(std::string, targetPath) X(int, frontStep)
IRONLANE_ROW(Guide)

/// Reserved.
#define IRONLANE_Main_COLUMNS(X) \
    X(int, id) X(IntList, shopMotorcycle)
IRONLANE_ROW(Main)

/// A sound or a piece of music.
#define IRONLANE_Sound_COLUMNS(X) \
    X(int, id) X(SoundPath, clipPath) X(float, delay) X(float, volume) X(bool, IsLoop)
IRONLANE_ROW(Sound)

/// A text in every language.
#define IRONLANE_Language_COLUMNS(X) \
    X(int, id) X(std::string, chinese) X(std::string, chinese_tw) X(std::string, english) X(std::string, arabic) \
    X(std::string, french) X(std::string, spanish) X(std::string, Portuguese) X(std::string, japanese) \
    X(std::string, korean)
IRONLANE_ROW(Language)

/// Something that the player can have a count of.
#define IRONLANE_item_COLUMNS(X) \
    X(int, id) X(int, nameId) X(PicturePath, icon) X(PicturePath, bgIcon) X(PicturePath, packIcon) \
    X(PicturePath, packBgIcon) X(PicturePath, quality) X(int, typeLangId) X(bool, showInBackage) \
    X(int, discountPrice) X(int, normalPrice)
IRONLANE_ROW(item)

/// An amount of an item: from the first `count` up to but not including the second.
#define IRONLANE_RewardItem_COLUMNS(X) \
    X(int, id) X(int, itemId) X(IntList, count)
IRONLANE_ROW(RewardItem)

/// One tuning constant; see tuning.h.
#define IRONLANE_Anything_COLUMNS(X) \
    X(int, id) X(int, intValue) X(IntList, intArray) X(float, floatValue) X(FloatList, floatArray) \
    X(std::string, stringValue) X(StringList, stringArray) X(bool, boolValue)
IRONLANE_ROW(Anything)
// clang-format on

}  // namespace ironlane::Data::Config
