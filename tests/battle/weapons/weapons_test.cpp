/*
 * Lets each kind of weapon fight in a fixed formation and compares the damage of every hit with
 * the value worked out from the tables. hitsOn starts recording, fight holds the cars in place
 * around the player, and damageBy gives the expected figure. Further tests time a robot's swings,
 * take away the camera, and check the reward for a kill.
 */
#include "../race_test.h"
#include "battle/camera/follow_camera.h"
#include "battle/weapons/weapon.h"
#include "data/config/tuning.h"
#include "data/table_extension.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

struct Duel {
    const char* name;
    int weaponId;
    Vector3 victimOffset;  ///< From the player who attacks; a rival attacks from the opposite place.
};

// Googletest prints the parameter through this function, and the suite uses that text as the test
// name. Names must therefore be unique and free of spaces and punctuation.
void PrintTo(const Duel& duel, std::ostream* out) {
    *out << duel.name;
}

class Weapons : public RaceTest, public testing::WithParamInterface<Duel> {
protected:
    /// The damage of each hit that the car takes from now on. It has health to spare.
    static std::shared_ptr<const FloatList> hitsOn(CarBase& car) {
        // The listener holds a share of the list, so the list stays valid for as long as the car
        // may still report hits.
        const auto hits = std::make_shared<FloatList>();
        car.AddMaxHP(100000);
        car.onGetHurt.add([hits](float damage) { hits->push_back(damage); });
        return hits;
    }

    /// Runs a few seconds with each car held at its offset from the player.
    void fight(const std::vector<std::pair<CarBase*, Vector3>>& formation) const {
        // Place and speed are set again after each frame, as driving and collisions would
        // otherwise pull the formation apart.
        watch(6, [&] {
            for (const auto& [car, offset] : formation) {
                car->object().setPosition(player().rigbody->position() + offset);
                car->rigbody->setVelocity(player().rigbody->velocity());
            }
        });
    }

    // Adds the car's base value for the weapon's type to the value of the weapon's level, then
    // applies the robot rate only to a robot. Levels count from 1 but are looked up from 0. With a
    // base of 10, a weapon value of 5 and a rate of 1.5, a car deals 15 and a robot 22.5.
    static float damageBy(const CarBase& car) {
        const WeaponItem& row = *configs().WeaponSet.GetItem(GetParam().weaponId);
        const float own = row.type() == WeaponType::Melee ? car.meleeHurtBaseValue() : car.longRangeHurtBaseValue();
        const float value =
            TableExtension::GetWeaponLevelItem(row.id(), car.GetWeaponLevel(row.id()) - 1)->effectValue();
        return (own + value) * (car.isRobot ? row.robotHurtAddRate() : 1);
    }
};

TEST_P(Weapons, ThePlayersHurtARivalInBothForms) {
    for (int rate : frameRates) {
        for (bool asRobot : {false, true}) {
            SCOPED_TRACE(testing::Message() << rate << (asRobot ? " robot" : ""));
            framesPerSecond = rate;
            cruise(pip, {GetParam().weaponId});
            if (asRobot) player().TransformToRobot(true);
            CarAI& rival = addRival(GetParam().victimOffset);
            const auto dealt = hitsOn(rival), taken = hitsOn(player());
            fight({{&rival, GetParam().victimOffset}});
            // The minimum matters because Each also passes on an empty list.
            EXPECT_GE(dealt->size(), 3u);
            EXPECT_THAT(*dealt, testing::Each(testing::FloatEq(damageBy(player()))));
            // The rival was added without weapons, so the player must come out unhurt, also by its
            // own weapon.
            EXPECT_THAT(*taken, testing::IsEmpty());
        }
    }
}

TEST_P(Weapons, ARivalsHurtThePlayerAndNoOtherRival) {
    const Vector3 offset = GetParam().victimOffset;
    const bool isGun = configs().WeaponSet.GetItem(GetParam().weaponId)->type() == WeaponType::LongRange;
    // Guns fire backward at a player who follows; blades hurt whoever they touch.
    const Vector3 attackerAt = isGun ? offset : -offset;
    // For a gun the bystander stands halfway along the line of fire: {2, 0, 18} gives {1, 0, 9}.
    // For a blade it stands 2 units from the attacker, on the side away from the player: the saw's
    // attacker at {-2.1, 0, -1} gets a neighbour at {-4.1, 0, -1}.
    const Vector3 bystanderAt = isGun ? offset / 2.0f : attackerAt + Vector3(offset.x > 0 ? -2 : 2, 0, 0);
    cruise();
    // The order counts: the second call empties the weapon column of the row both rivals share, so
    // the attacker must be created first.
    CarAI &attacker = addRival(attackerAt, {GetParam().weaponId}), &bystander = addRival(bystanderAt);
    const auto taken = hitsOn(player()), friendlyFire = hitsOn(bystander), own = hitsOn(attacker);
    fight({{&attacker, attackerAt}, {&bystander, bystanderAt}});
    // The second round moves the bystander 20 behind the player, leaving nobody between the
    // attacker and its target. The hits of both rounds are judged together.
    fight({{&attacker, attackerAt}, {&bystander, {0, 0, -20}}});
    EXPECT_GE(taken->size(), 3u);
    EXPECT_THAT(*taken, testing::Each(testing::FloatEq(damageBy(attacker))));
    EXPECT_THAT(*friendlyFire, testing::IsEmpty());
    EXPECT_THAT(*own, testing::IsEmpty());
}

// The guns start 16 to 22 units from their victim, the blades within about 4, so the offset
// belongs to the weapon.
const Duel duels[] = {
    {"StraightShot", 201, {2, 0, 18}}, {"Burst", 202, {-2, 0, 18}}, {"Missile", 203, {3, 0, 22}},
    {"Grenade", 204, {0, 0, 16}},      {"Beam", 205, {2, 0, 18}},   {"Saw", 206, {2.1f, 0, 1}},
    {"Blade", 207, {0.3f, 0, 4}},
};

INSTANTIATE_TEST_SUITE_P(EachKind, Weapons, testing::ValuesIn(duels), testing::PrintToStringParamName());

using Blades = RaceTest;

TEST_F(Blades, ARobotsSwingHitsEachRivalOnceWhileItStaysInReach) {
    constexpr int blade = 207;
    const Vector3 offset{0.3f, 0, 4};
    for (int rate : frameRates) {
        SCOPED_TRACE(rate);
        framesPerSecond = rate;
        cruise(pip, {blade});
        // Each race loads the tables afresh.
        const WeaponItem& row = *configs().WeaponSet.GetItem(blade);
        player().TransformToRobot(true);
        CarAI& rival = addRival(offset);
        rival.AddMaxHP(100000);
        const auto hitTimes = std::make_shared<std::vector<double>>();
        rival.onGetHurt.add([hitTimes](float) { hitTimes->push_back(Time::sinceSceneLoad()); });
        watch(6, [&] {
            rival.object().setPosition(player().rigbody->position() + offset);
            rival.rigbody->setVelocity(player().rigbody->velocity());
        });
        // Three hits give at least two gaps to compare; with fewer than two hits the loop below
        // would check nothing.
        ASSERT_GE(hitTimes->size(), 3u);
        // Two hits of one swing would fall within its hurting window; one a swing lie a whole cooldown apart.
        for (std::size_t hit = 1; hit < hitTimes->size(); ++hit)
            EXPECT_GT((*hitTimes)[hit] - (*hitTimes)[hit - 1], row.hurtEndTime() - row.hurtStartTime());
    }
}

TEST_F(Blades, CutWithoutAChaseCamera) {
    cruise(pip, {206});
    // Removed only after cruise(), since loading the level sets up the race that the camera
    // belongs to.
    FollowCamera::Singleton()->destroyNow();
    CarAI& rival = addRival({2.1f, 0, 1});
    rival.AddMaxHP(100000);
    int hits = 0;
    rival.onGetHurt.add([&hits](float) { ++hits; });
    watch(3, [&] {
        rival.object().setPosition(player().rigbody->position() + Vector3{2.1f, 0, 1});
        rival.rigbody->setVelocity(player().rigbody->velocity());
    });
    EXPECT_GT(hits, 0);
}

using Kills = RaceTest;

TEST_F(Kills, ThePlayerGetsEnergyForOne) {
    cruise(pip, {201});
    const Ref<CarAI> rival = addRival({3, 0, 20});
    // With 1 health left the first hit should kill, well within the 3 seconds. The energy must
    // then equal the reward exactly, so nothing else may have charged the player.
    rival->setHp(1);
    ASSERT_TRUE(runUntil([&] { return !rival; }, 3));
    EXPECT_EQ(player().energy(), Tuning::KillEnergy());
}

}  // namespace
}  // namespace ironlane
