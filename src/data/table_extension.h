#pragma once

#include <functional>

#include <fmt/core.h>

#include "data/config/configs_manager.h"
#include "platform/math/vector.h"

/// Lookups that go across tables. Levels count from 0 and are clamped to the rows that exist.
namespace ironlane::TableExtension {

/// Empty for an unknown id; English for an unknown language.
std::string GetLanguageText(std::string_view lang, int id);
/// In the current language.
std::string GetLanguageText(int id);

/// Replaces {0}, {1}... by the values, and doubled braces by single ones.
std::string fillPlaceholders(std::string_view text, const StringList& values);

template <class... Args>
std::string GetLanguageTextFormat(int id, const Args&... args) {
    return fillPlaceholders(GetLanguageText(id), {fmt::format("{}", args)...});
}

inline Vector3 ToVector3(Vec3 vec3) {
    return {vec3.x, vec3.y, vec3.z};
}

const CarAttributeItem* GetCarAttribute(const CarItem& carItem, int level);
/// The row of a modification (gai liang) level.
const CarRemouldItem* GetCarGaiLiangAttribute(const CarItem& carItem, int level);
const WeaponLevelItem* GetWeaponLevelItem(int weaponId, int level);
/// The themes of the main road, in order.
const IntList& GeThemeIds();

/// The combat power of a car with these stats whose weapons are at `weaponLevel(weaponId)`.
double combatPower(const CarItem& car, const CarAttributeItem& attribute, const std::function<int(int)>& weaponLevel);
/// The combat power (zhan li) of a car at the player's levels.
int GetCurZhanLi(const CarItem& carCfg);

}  // namespace ironlane::TableExtension
