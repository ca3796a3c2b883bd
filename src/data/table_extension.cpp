/*
 * Joins configuration tables: a car or weapon row lists the ids of its level rows, and rowAtLevel
 * turns such a list and a level into a row. The text functions pick a language column and fill in
 * values. combatPower takes its levels from the caller, and GetCurZhanLi supplies the player's
 * own.
 */
#include "data/table_extension.h"

#include "data/archive.h"
#include "data/config/tuning.h"
#include "data/data_hooks.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/log.h"

namespace ironlane::TableExtension {
namespace {

// Positions in Tuning::PowerWeights(), so the order must match that list, which needs an entry for
// each.
enum PowerWeight { Speed, Torque, Health, Melee, Ranged };

template <class Row>
const Row* rowAtLevel(const Table<Row>& table, const IntList& ids, int level) {
    // With 3 ids, level 7 gives ids[2] and level -1 gives ids[0]. An empty list has no index to
    // clamp to, so it is caught first.
    return ids.empty() ? nullptr : table.GetItem(ids[clamp(level, 0, static_cast<int>(ids.size()) - 1)]);
}

float weightOf(WeaponType type) {
    const FloatList& weights = Tuning::PowerWeights();
    switch (type) {
    case WeaponType::Defense: return weights[Health];
    case WeaponType::LongRange: return weights[Ranged];
    case WeaponType::Melee: return weights[Melee];
    case WeaponType::SpeedUp: return weights[Speed];
    case WeaponType::PowerUp: return weights[Torque];
    }
    return 0;
}

}  // namespace

std::string GetLanguageText(std::string_view lang, int id) {
    const LanguageItem* row = configs().LanguageSet.GetItem(id);
    if (!row) return {};
// Becomes one test per column of the Language table, so a column added there is picked up without
// a change here. The id column is no language and is ruled out.
#define IRONLANE_PICK_LANGUAGE(Type, column)                                                                           \
    if (lang == #column && lang != "id") return fmt::format("{}", row->column());
    IRONLANE_Language_COLUMNS(IRONLANE_PICK_LANGUAGE);
    return row->english();
}

std::string GetLanguageText(int id) {
    return GetLanguageText(UIManager::Singleton().curLanguage, id);
}

std::string fillPlaceholders(std::string_view text, const StringList& values) {
    std::string filled;
    while (!text.empty()) {
        // One digit only, and only with a value for it: given two values, {1} is filled in, while
        // {2} and {12} are copied as they stand.
        const bool isPlaceholder = text.size() >= 3 && text[0] == '{' && text[2] == '}' && text[1] >= '0' &&
                                   text[1] - '0' < std::ssize(values);
        // Turns {{0}} into {0}: each pair shrinks to one brace, and the 0 between them is copied
        // as plain text.
        const bool isEscape = text.starts_with("{{") || text.starts_with("}}");
        // Values go straight to the output and are not scanned again, so braces inside them stay
        // as they are.
        filled += isPlaceholder ? values[text[1] - '0'] : text.substr(0, 1);
        text.remove_prefix(isPlaceholder ? 3 : isEscape ? 2 : 1);
    }
    return filled;
}

const CarAttributeItem* GetCarAttribute(const CarItem& carItem, int level) {
    return rowAtLevel(configs().CarAttributeSet, carItem.attribute(), level);
}

const CarRemouldItem* GetCarGaiLiangAttribute(const CarItem& carItem, int level) {
    return rowAtLevel(configs().CarRemouldSet, carItem.gailiangIds(), level);
}

const WeaponLevelItem* GetWeaponLevelItem(int weaponId, int level) {
    if (const WeaponItem* weapon = configs().WeaponSet.GetItem(weaponId))
        return rowAtLevel(configs().WeaponLevelSet, weapon->levelIds(), level);
    Log::error("不能找到武器配置：{}", weaponId);
    return nullptr;
}

const IntList& GeThemeIds() {
    const auto& chosenId = global<DataHooks>().themeOrderId;
    // An unset hook and an id without a row both fall back to defaultThemeOrderId, which must
    // therefore be in the table.
    const ThemeAllItem* order = chosenId ? configs().ThemeAllSet.GetItem(chosenId()) : nullptr;
    return (order ? order : configs().ThemeAllSet.GetItem(defaultThemeOrderId))->androidInland();
}

double combatPower(const CarItem& car, const CarAttributeItem& attribute, const std::function<int(int)>& weaponLevel) {
    const FloatList& weights = Tuning::PowerWeights();
    double power = weights[Speed] * attribute.maxRPM() + weights[Torque] * attribute.maxMotorTorque() +
                   weights[Health] * attribute.HP() + weights[Melee] * attribute.KnockDamage() +
                   weights[Ranged] * attribute.romoteDamage();
    for (const int id : car.weaponIds()) {
        const WeaponLevelItem* level = GetWeaponLevelItem(id, weaponLevel(id));
        // A level row is found only through the weapon's own row, so the second lookup can't be
        // null here. A melee effect of 20 at weight 1.5 adds 30.
        if (level) power += weightOf(configs().WeaponSet.GetItem(id)->type()) * level->effectValue();
    }
    return power;
}

int GetCurZhanLi(const CarItem& carCfg) {
    const auto weaponLevel = [&](int weaponId) { return Archive::GetPlayerWeaponLevel(carCfg.id(), weaponId); };
    return toInt(combatPower(carCfg, *GetCarAttribute(carCfg, Archive::GetCarLevel(carCfg.id())), weaponLevel));
}

}  // namespace ironlane::TableExtension
