/*
 * Lets bosses fight in a running race and checks when they attack, how they follow the player's
 * lane and what their death ends. The fixture builds a boss from a configuration row that the test
 * may alter and places it ahead of the player. The tests then advance the race by seconds or
 * frames and read the boss's state and its bullets.
 */
#include "battle/bosses/boss.h"

#include <set>

#include "../race_test.h"
#include "battle/bosses/boss_bullets.h"
#include "battle/cars/car_props_hp_bar.h"
#include "framework/event_id.h"
#include "platform/scene/game_time.h"
#include "platform/scene/templates.h"

namespace ironlane {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Bosses : public RaceTest {
protected:
    static constexpr int juggernaut = 1;
    static constexpr int colossus = 4;

    /// The boss, with those columns changed, ahead of an unarmed player who has health to spare.
    Boss& meet(int id, Columns columns = {}) {
        cruise();
        player().AddMaxHP(100000);
        const bossItem& row = *configs().bossSet.GetItem(id);
        // The row belongs to the shared configuration, and it has to be changed before Init
        // receives it.
        setColumns(row, std::move(columns));
        SceneObject& model = *Templates::instantiate(row.templatePath(), LevelRuntime::root());
        Boss& boss = *Boss::addTo(model, row);
        level().AddCar(boss);
        boss.Init(row);
        model.setPosition(placeOf(player()) + Axis::forward * row.keepDistance());
        return boss;
    }

    static std::vector<BossBullet*> bullets() { return level().object().componentsInChildren<BossBullet>(); }
};

TEST_F(Bosses, AnAttackWaitsForTheGraceTimeAndDropsTheShotsBeyondItsEnd) {
    constexpr int orb = 11;
    const Boss& boss = meet(juggernaut, {{"bullet1Speed", 2.0f},
                                         {"bullet1AttackTotalTime", 2.0f},
                                         {"bulletId1s", IntList(3, orb)},
                                         {"bullet1Delays", FloatList{0.5f, 1, 2.2f}}});
    // Still running after 2.4 seconds and attacking within the next 0.2, the boss shows a grace
    // time of about 2.5 seconds.
    runSeconds(2.4f);
    EXPECT_EQ(boss.currentState(), Boss::State::Run);
    ASSERT_TRUE(runUntil([&] { return boss.currentState() == Boss::State::Attack1; }, 0.2f));

    const double start = Time::now();
    // Holds the bullets already counted, so that each shot is timed once, in the first frame that
    // shows it.
    std::set<ObjectId> seen;
    FloatList shotTimes;
    watch(1.2f, [&] {
        for (const BossBullet* bullet : bullets()) {
            if (seen.insert(bullet->id()).second) shotTimes.push_back(static_cast<float>(Time::now() - start));
        }
    });
    // The speed of 2 halves the row's times: delays of 0.5 and 1 become 0.25 and 0.5 seconds, and
    // the attack ends after 1. The third shot would come at 1.1, which the watch of 1.2 seconds is
    // long enough to notice.
    EXPECT_THAT(shotTimes, ElementsAre(FloatNear(0.25f, 0.04f), FloatNear(0.5f, 0.04f)));
}

TEST_F(Bosses, TheSecondKindTakesItsAttacksInTheRowsOrder) {
    const Boss& boss =
        meet(colossus,
             {{"skillOrder", IntList{1, 2, 2}}, {"bullet1AttackTotalTime", 1.0f}, {"bullet2AttackTotalTime", 1.0f}});
    // The samples fall at 3, 4, 5, 6 and 7 seconds. With a first attack at about 2.5 and one
    // second for each, they land near the middle of an attack, away from the changes.
    runSeconds(2);
    IntList attacks;
    for (int attack = 0; attack < 5; ++attack) {
        runSeconds(1);
        attacks.push_back(static_cast<int>(boss.currentState()));
    }
    // The order 1, 2, 2 starts again after its end, so the fourth attack is 1.
    EXPECT_THAT(attacks, ElementsAre(1, 2, 2, 1, 2));
}

TEST_F(Bosses, ItDriftsIntoThePlayersLaneWithoutOvershoot) {
    for (int rate : frameRates) {
        framesPerSecond = rate;
        const Boss& boss = meet(juggernaut, {{"bullet1Delays", FloatList()}});
        for (const float lane : {4.0f, 0.0f}) {
            // The direction of travel: 1 on the way to lane 4, -1 on the way back to 0. It makes
            // the product below the distance beyond the lane, so on the way back an x of -0.1
            // counts as 0.1 and fails.
            const float side = lane > 0 ? 1 : -1;
            player().setTargetX(lane);
            watch(8, [&] { ASSERT_LT((placeOf(boss).x - lane) * side, 0.05f) << rate; });
            EXPECT_NEAR(placeOf(boss).x, lane, 0.2f) << rate;
            // The sideways drift must not cost the boss its lead over the player.
            EXPECT_GT(placeOf(boss).z, placeOf(player()).z + 10) << rate;
        }
    }
}

TEST_F(Bosses, ItsDeathEndsTheRunOnceAndTakesItsBulletsAlong) {
    Boss& boss = meet(juggernaut);
    const auto ends = countEvents(EventID::GameEnd);
    // A bullet has to be in flight when the boss dies, or the last check would prove nothing.
    ASSERT_TRUE(runUntil([] { return !bullets().empty(); }, 5));
    boss.SubHP(boss.hp());
    // This hit lands after the fatal one and must not end the run a second time.
    boss.SubHP(1);
    runFrames(2);
    EXPECT_EQ(*ends, 1);
    EXPECT_FALSE(player().drive);
    EXPECT_THAT(boss.object().componentsInChildren<CarPropsHpBar>(false), testing::IsEmpty()) << "its empty bar";
    // Goes on for 4 seconds, so that a shot fired after the death would be noticed as well.
    watch(4, [] { ASSERT_THAT(bullets(), testing::IsEmpty()); });
}

TEST_F(Bosses, AShotThatLandsInTheFrameOfThePlayersDeathCannotAlsoWinTheFight) {
    const Boss& boss = meet(juggernaut);
    // Shows that the boss can be hurt at first, so the refusal below must come from the player's
    // death.
    EXPECT_TRUE(boss.CanSubHp());
    player().Death(DeathReason::NoHealth);
    EXPECT_FALSE(boss.CanSubHp());
}

}  // namespace
}  // namespace ironlane
