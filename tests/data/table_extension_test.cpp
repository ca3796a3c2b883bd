/*
 * Checks the lookups that sit between raw design rows and the game: texts by language, rows by
 * level, and combat power. Apart from the weapon upgrade, which is read from the archive, the
 * results depend on the tables that each case sets up.
 */
#include "data/table_extension.h"

#include "data/archive_test.h"

namespace ironlane {
namespace {

using namespace TableExtension;
using namespace std::string_literals;

using Lookups = ArchiveTest;

TEST_F(Lookups, TextsFallBackToEnglish) {
    setRows(configs().LanguageSet, {{5, {{"english", "Go"s}, {"Portuguese", "Vai"s}, {"chinese_tw", "衝"s}}}});
    EXPECT_EQ(GetLanguageText("Portuguese", 5), "Vai");
    EXPECT_EQ(GetLanguageText("chinese_tw", 5), "衝");
    // Language names are case-sensitive, and "id" is refused although the row has such a column.
    for (const char* language : {"", "german", "portuguese", "id"}) EXPECT_EQ(GetLanguageText(language, 5), "Go");
    EXPECT_EQ(GetLanguageText("english", 6), "");
}

TEST_F(Lookups, PlaceholdersAreFilledOnceAndStrayBracesSurvive) {
    // The value {1} put in for {0} is not filled again.
    EXPECT_EQ(fillPlaceholders("{1}/{0} {1}", {"{1}", "b"}), "b/{1} b");
    // Doubled braces stand for single ones, and {2} stays because it has no value.
    EXPECT_EQ(fillPlaceholders("{{0}} {2} {x} {", {"a"}), "{0} {2} {x} {");
}

TEST_F(Lookups, EachKindOfLevelIsClampedToItsOwnList) {
    const CarItem& row = *configs().CarSet.GetItem(car);
    setColumns(row, {{"attribute", IntList{11, 12, 13}}, {"gailiangIds", IntList{1, 1, 1, 1, 5}}});
    setRows(configs().CarAttributeSet, {{11, {}}, {13, {}}});
    setRows(configs().CarRemouldSet, {{1, {}}, {5, {}}});
    EXPECT_EQ(GetCarAttribute(row, 5)->id(), 13);
    EXPECT_EQ(GetCarAttribute(row, -1)->id(), 11);
    // Index 1 is in range but names row 12, which does not exist, so the result is null and not a
    // neighbour.
    EXPECT_EQ(GetCarAttribute(row, 1), nullptr);
    EXPECT_EQ(GetCarGaiLiangAttribute(row, 4)->id(), 5);
    EXPECT_EQ(GetWeaponLevelItem(9, 0), nullptr);
    EXPECT_THAT(Log::takeErrors(), testing::ElementsAre("不能找到武器配置：9"));
}

TEST_F(Lookups, CombatPowerWeighsEachStatAndEachKindOfWeapon) {
    const CarItem& row = *configs().CarSet.GetItem(car);
    setColumns(*configs().AnythingSet.GetItem(31), {{"floatArray", FloatList{1, 10, 100, 1000, 10000}}});
    setRows(
        configs().CarAttributeSet,
        {{1,
          {{"maxRPM", 1.0f}, {"maxMotorTorque", 2.0f}, {"HP", 3.0f}, {"KnockDamage", 4.0f}, {"romoteDamage", 5.0f}}}});
    // The weights give each stat its own digit: 1 + 20 + 300 + 4000 + 50000.
    EXPECT_EQ(GetCurZhanLi(row), 54321);

    setColumns(row, {{"weaponIds", IntList{1}}});
    setRows(configs().WeaponLevelSet, {{1, {}}, {2, {{"effectValue", 1.75f}}}});
    Archive::SetPlayerWeaponUpgrade(car, 1);
    using enum WeaponType;
    // One upgrade selects level row 2 with 1.75. Times the weight of its kind, the fraction is cut
    // off: 17.5 adds 17. An unknown kind adds nothing.
    for (const auto& [type, added] : {std::pair{SpeedUp, 1},
                                      {PowerUp, 17},
                                      {Defense, 175},
                                      {Melee, 1750},
                                      {LongRange, 17500},
                                      {WeaponType(9), 0}}) {
        setRows(configs().WeaponSet, {{1, {{"type", type}, {"levelIds", IntList{1, 2}}}}});
        EXPECT_EQ(GetCurZhanLi(row), 54321 + added);
    }
}

}  // namespace
}  // namespace ironlane
