#pragma once

#include <array>
#include <string_view>
#include <utility>

// The design data's enumerations, each said once here with its members in order: the game reads a member as its value,
// and the design bake writes the value of the member that a table names.

// clang-format off
#define IRONLANE_VehicleType_MEMBERS(X) X(Car)
#define IRONLANE_WeaponType_MEMBERS(X) X(Defense) X(LongRange) X(Melee) X(SpeedUp) X(PowerUp)
#define IRONLANE_BulletType_MEMBERS(X) X(Straight) X(Tracking) X(Grenade) X(Line) X(OneTrigger) X(Sweep)
#define IRONLANE_CarUnlockWay_MEMBERS(X) X(None) X(AD) X(OpenBox) X(Diamond) X(OneLifePass) X(DaFuWeng)
#define IRONLANE_LevelType_MEMBERS(X) X(Normal) X(DiamondReward) X(BOSS)
#define IRONLANE_DaFuWengGridType_MEMBERS(X) \
    X(Empty) X(CoinReward) X(DiamondReward) X(RandomEvent) X(Start) X(TreasureBox) X(Enemy) X(Teleport) X(Candy)
#define IRONLANE_TaskType_MEMBERS(X) X(PassedLevels) X(CoinPurchase) X(DiamondPurchase) X(AdCount) X(DailyLogin)

#define IRONLANE_ENUMERATIONS(X) \
    X(VehicleType) X(WeaponType) X(BulletType) X(CarUnlockWay) X(LevelType) X(DaFuWengGridType) X(TaskType)
// clang-format on

#define IRONLANE_MEMBER_VALUE(member) member,
#define IRONLANE_MEMBER_ENTRY(member) std::pair{std::string_view(#member), Enumeration::member},
/// `enum class Name` and `members(Name)`, its members' names and values in order.
#define IRONLANE_ENUMERATION(Name)                                                                                     \
    enum class Name { IRONLANE_##Name##_MEMBERS(IRONLANE_MEMBER_VALUE) };                                              \
    constexpr auto members(Name) {                                                                                     \
        using Enumeration = Name;                                                                                      \
        return std::array{IRONLANE_##Name##_MEMBERS(IRONLANE_MEMBER_ENTRY)};                                           \
    }

namespace ironlane {

IRONLANE_ENUMERATIONS(IRONLANE_ENUMERATION)

}  // namespace ironlane
