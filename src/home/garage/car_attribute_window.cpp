/*
 * Shows five stats of a car as text and as a two-part bar. A message brings the car; `showStats`
 * then adds its level row and its modification row for each stat, and `showStat` sums what the
 * matching weapons add before `UpdateBar` sizes the two parts.
 */
#include "home/garage/car_attribute_window.h"
#include "framework/lookup.h"

#include "data/archive.h"
#include "data/table_extension.h"
#include "framework/names/texts.h"

namespace ironlane {
namespace {

// At or below this maximum both parts get no width, which keeps `UpdateBar` from dividing by zero.
constexpr float smallestMaximum = 0.01f;

struct Stat {
    WeaponType raisedBy;
    float own;  ///< From the car's level and modification.
    int max;
};

void showStat(const CarItem& car, ui::Label& label, int textId, ui::Panel& bar, Stat stat) {
    const bool isScaled = stat.raisedBy == WeaponType::SpeedUp || stat.raisedBy == WeaponType::PowerUp;
    float bonus = 0;
    float scale = 1;
    for (int id : car.weaponIds()) {
        const WeaponItem* weapon = configs().WeaponSet.GetItem(id);
        if (!weapon || weapon->type() != stat.raisedBy) continue;
        const WeaponLevelItem& row =
            *TableExtension::GetWeaponLevelItem(id, Archive::GetPlayerWeaponLevel(car.id(), id));
        bonus += row.effectValue();
        // The scale belongs to the whole stat, not to one weapon: the last matching weapon sets it
        // for the car's own value too.
        if (isScaled) scale = row.showScale();
    }
    label.setText(TableExtension::GetLanguageTextFormat(textId, static_cast<int>(stat.own * scale),
                                                        static_cast<int>(bonus * scale)));
    // Scaling all three values alike leaves the proportions of the bar as they were.
    CarAttributeWindow::UpdateBar(bar, stat.max * scale, stat.own * scale, bonus * scale);
}

}  // namespace

void CarAttributeWindow::HandleMessage(int msgId, const std::any& para) {
    // Null when the message carries another type, so such a message is ignored.
    const auto* car = unbox<const CarItem*>(para);
    if (msgId == showCarMessage && car && *car) showStats(**car);
}

void CarAttributeWindow::showStats(const CarItem& car) {
    const CarAttributeItem& base = *TableExtension::GetCarAttribute(car, Archive::GetCarLevel(car.id()));
    const CarRemouldItem& added = *TableExtension::GetCarGaiLiangAttribute(car, Archive::GetCarGaiLiangLevel(car.id()));
    showStat(car, *uis.speedTxt, Text::Speed, *uis.speedProgress,
             {WeaponType::SpeedUp, base.maxRPM() + added.speed(), car.maxSpeed()});
    showStat(car, *uis.accTxt, Text::Acceleration, *uis.accProgress,
             {WeaponType::PowerUp, base.maxMotorTorque() + added.acceleration(), car.maxAcceleration()});
    showStat(car, *uis.fanghuliTxt, Text::Health, *uis.fanghuliProgress,
             {WeaponType::Defense, base.HP() + added.hp(), car.maxHp()});
    showStat(car, *uis.meleeHurtTxt, Text::MeleeDamage, *uis.meleeProgress,
             {WeaponType::Melee, base.KnockDamage() + added.knockDamage(), car.maxKnockDamage()});
    showStat(car, *uis.longRangeHurtTxt, Text::RangedDamage, *uis.longrangeProgress,
             {WeaponType::LongRange, base.romoteDamage() + added.romoteDamage(), car.maxRomoteDamage()});
}

void CarAttributeWindow::UpdateBar(ui::Panel& bar, float max, float levelValue, float weaponValue) {
    // On a bar 200 wide with a maximum of 100, values of 60 and 20 get 120 and 40. Values of 90
    // and 30 exceed the maximum, so 120 takes its place and they get 150 and 50.
    const float unitWidth = max <= smallestMaximum ? 0 : bar.actualSize().x / std::max(max, levelValue + weaponValue);
    Lookup::child(bar, "bar2Image").setWidth(levelValue * unitWidth);
    Lookup::child(bar, "bar1Image").setWidth(weaponValue * unitWidth);
}

}  // namespace ironlane
