/*
 * Loads the packed design tables and checks that their numbers and ids fit together once the
 * game's own code reads them. The fixture fills the one ConfigsManager before a test body runs,
 * and the tests then read rows through configs() and Tuning. Progress lives in Archive, which
 * winLevel pushes forward, so the level tests depend on where the archive stands at the start and
 * on how many wins came before.
 */
#include <ranges>
#include <set>

#include "data/archive.h"
#include "data/config/design_check.h"
#include "data/config/tuning.h"
#include "data/table_extension.h"
#include "platform/device/files.h"
#include "platform/storage/stored_settings.h"
#include "support/design_rows.h"
#include "support/engine_test.h"

namespace ironlane {
namespace {

using testing::ElementsAre;

/// What rows in different tables must agree on, beyond the ids that the bake follows.
class ShippedRows : public EngineTest {
protected:
    static constexpr int mainLevels = 30;

    // read() gives an optional and value() throws on an empty one, so a missing design.bytes ends
    // the test here instead of letting it run on empty tables.
    ShippedRows() { ConfigsManager::Instance().loadAll(Assets::read("design.bytes").value()); }

    static void winLevel() {
        Archive::AddLevelIndex();
        Archive::AddPassLevelCount();
        Archive::AddStar(3);
    }

    static StringList faults() {
        StringList lines;
        for (const DesignFault& fault : findDesignFaults(configs())) lines.push_back(fault.describe());
        return lines;
    }
};

TEST_F(ShippedRows, TheStartUpCheckNamesAMissingTuningRowOrTable) {
    EXPECT_THAT(faults(), ElementsAre());
    setRows(configs().AnythingSet, {});
    EXPECT_THAT(faults(), testing::Contains("AnythingSet row 31 is missing"));
    // AnythingSet is still empty at this point, yet a single line is expected: a table that is not
    // loaded is reported in place of the row faults.
    ConfigsManager::Instance().rankSet.isLoad = false;
    EXPECT_THAT(faults(), ElementsAre("rankSet is missing"));
}

TEST_F(ShippedRows, ModesOpenWithinFifteenLevelsAndAreAnnouncedAsTheyDo) {
    for (int level = 1; level < 15; ++level) {
        // Both flags are read before the win, because a notice must come with the very win that
        // opens its mode: 1 goes with the one-life pass, 2 with the bosses.
        const bool hadChallenge = Archive::IsOneLifePassCanShow(), hadBosses = Archive::IsBossOpen();
        winLevel();
        const int notice = Archive::GetCurLevelItem()->functionTips();
        EXPECT_EQ(notice == 1, Archive::IsOneLifePassCanShow() && !hadChallenge) << level;
        EXPECT_EQ(notice == 2, Archive::IsBossOpen() && !hadBosses) << level;
        if (Archive::IsBossOpen()) {
            EXPECT_GE(Archive::GetDuanWeiLevel() + 1, configs().bossSelectSet.GetItem(firstBossLineId)->unlockLevel());
        }
    }
    // The loop has made 14 wins by now. IsDaFuWengOpen is checked only here, since no notice in
    // the loop is tied to it.
    EXPECT_TRUE(Archive::IsDaFuWengOpen() && Archive::IsOneLifePassCanShow() && Archive::IsBossOpen());
}

TEST_F(ShippedRows, ThirdPlacesWithoutAdsPayForEveryLevelOfTheStartingCar) {
    int coins = 0;
    // The win sits in the loop's step, so a row is read before its level is won.
    for (int level = 0; level < mainLevels; ++level, winLevel()) {
        const LevelItem& row = *Archive::GetCurLevelItem();
        // Index 2 is third place, counting from 0. The estimate adds four kills a level and gives
        // nothing for levels of other types.
        if (row.type() == LevelType::Normal) coins += Tuning::RankCoins()[2] + 4 * Tuning::KillCoins();
    }
    // The car's first attribute row is skipped and rows marked bigBaoYang are left out of the
    // bill. Only the final sum is judged, so income and cost that come out equal still pass.
    for (const int id : configs().CarSet.GetItem(Tuning::GarageCars()[0])->attribute() | std::views::drop(1)) {
        const CarAttributeItem& level = *configs().CarAttributeSet.GetItem(id);
        if (!level.bigBaoYang()) coins -= level.upgradeCoinCost();
    }
    EXPECT_GE(coins, 0);
}

TEST_F(ShippedRows, AFullyUpgradedCarReachesTheEndsOfItsStatBars) {
    const FloatList& weight = Tuning::PowerWeights();
    for (const int id : Tuning::GarageCars()) {
        const CarItem& car = *configs().CarSet.GetItem(id);
        const double reached =
            TableExtension::combatPower(car, *TableExtension::GetCarAttribute(car, 99), [](int) { return 99; });
        // The weights are matched by position: speed, acceleration, hp, knock damage, ranged
        // damage. Reordering PowerWeights changes this sum without any error.
        const double shown = weight[0] * car.maxSpeed() + weight[1] * car.maxAcceleration() + weight[2] * car.maxHp() +
                             weight[3] * car.maxKnockDamage() + weight[4] * car.maxRomoteDamage();
        EXPECT_NEAR(reached, shown, 10) << id;
    }
}

TEST_F(ShippedRows, TheBestGradeOwnedRanksAsTheGarageDoesAlsoFromAnOlderSave) {
    // The garage lists its cars from the lowest grade up.
    const IntList& garage = Tuning::GarageCars();
    for (const int id : garage) {
        Archive::GetCar(id);
        EXPECT_EQ(Archive::GetCarMaxQuality(), configs().CarSet.GetItem(id)->quality()) << id;
    }
    // An older save holds the letter that the grade shows.
    const std::tuple<std::string, int, std::string> older[] = {
        {"D", garage.front(), "D"},
        {"D", garage[1], configs().CarSet.GetItem(garage[1])->quality()},
        {"S", garage[garage.size() - 2], "S"}};
    // The grade is written past Archive, straight into the settings, and the next GetCar must
    // weigh its car against that text. A stored "S", for example, has to survive the second-best
    // car.
    for (const auto& [stored, car, best] : older) {
        StoredSettings::setString("maxquality", stored);
        Archive::GetCar(car);
        EXPECT_EQ(Archive::GetCarMaxQuality(), best) << stored << " " << car;
    }
}

TEST_F(ShippedRows, NoTwoWeaponsOfACarShareAMount) {
    for (const CarItem& car : configs().CarSet.getList()) {
        std::set<std::string> taken;
        for (const int id : car.weaponIds()) {
            const WeaponItem& weapon = *configs().WeaponSet.GetItem(id);
            StringList mounts = weapon.carConnectPoints();
            mounts.push_back(weapon.robotLeftConnectPoint());
            // An empty name passes before insert runs. insert reports false for a name already
            // taken, even by the same weapon. The set is new for each car, so different cars may
            // use the same names.
            for (const std::string& mount : mounts)
                EXPECT_TRUE(mount.empty() || taken.insert(mount).second) << car.id() << " " << mount;
        }
    }
}

// The boss mode offers the ranged cars, and says that they are the ones with guns.
TEST_F(ShippedRows, TheCarsThatCountAsRangedAreThoseWithAGun) {
    for (const int id : Tuning::GarageCars()) {
        const CarItem& car = *configs().CarSet.GetItem(id);
        const bool hasGun = std::ranges::any_of(car.weaponIds(), [](int id) {
            const WeaponItem* weapon = configs().WeaponSet.GetItem(id);
            return weapon && weapon->type() == WeaponType::LongRange;
        });
        // Equality checks both directions: a ranged car without a gun fails, and so does a car
        // with a gun that is not marked as ranged.
        EXPECT_EQ(car.isRemote(), hasGun) << id;
    }
}

}  // namespace
}  // namespace ironlane
