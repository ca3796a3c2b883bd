/*
 * Plays the boss fights from the home screen through the choice of line and car to victory, defeat
 * or pause, and checks rewards, stored progress and the way back. chooseLine() must come before
 * enterFight(), and boss() works only once the fight has loaded. After a fight the car choice
 * comes up again, so the next boss of a line is entered with enterFight() alone. The attack tests
 * refill health as they go, so that the fight outlasts the attacks being watched.
 */
#include <set>

#include "battle/bosses/boss.h"
#include "drive/widgets.h"
#include "platform/ui/list.h"
#include "play/side_mode_test.h"

namespace ironlane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

class BossMode : public SideModeTest {
protected:
    static Boss& boss() { return *level().object().componentsInChildren<Boss>(false).front(); }

    void chooseLine(int index) {
        openFromHome("bossBtn", "BossSelectBossWindow");
        tap(fmt::format("BossSelectBossWindow/bossList/@{}/tiaozhanBtn", index));
        until("BossSelectHostCarWindow");
    }

    void enterFight() {
        until("BossSelectHostCarWindow");
        tap("BossSelectHostCarWindow/playBtn");
        until("BossMainWindow");
    }

    void win() {
        ASSERT_EQ(run("autoplay 90")["top"], "BossEndWindow");
        until("BossEndWindow");
    }

    /// Keeps the boss alive until it has begun that attack.
    void driveUntil(Boss::State attack) {
        // Steps of 0.05 s keep a short attack from slipping by between two looks; 400 of them make
        // 20 s at most.
        for (int step = 0; step < 400 && boss().currentState() != attack; ++step) {
            boss().setHp(boss().maxHP());
            run("autoplay 0.05");
        }
        ASSERT_EQ(boss().currentState(), attack);
    }

    /// Drives through the boss's next attack, changing sides every `weave` tenths of a second (0: never). Both stay
    /// whole. Returns the kind of attack, and whether it hurt.
    std::pair<Boss::State, bool> rideOutAttack(int weave) {
        bool hurt = false;
        const auto step = [&] {
            wait(0.1);
            // Damage has to be read before the health is refilled, or it would be lost.
            hurt |= level().host->hp() < level().host->maxHP();
            level().host->setHp(level().host->maxHP());
            boss().setHp(boss().maxHP());
        };
        // Waits for the attack counter to move on, so that an attack already under way isn't
        // judged from its middle.
        const int number = boss().attackCount() + 1;
        while (boss().attackCount() < number) step();
        const Boss::State attack = boss().currentState();
        // Drops damage taken while waiting. From here until the counter moves again, a hit belongs
        // to this attack.
        hurt = false;
        for (int tenths = 1; boss().attackCount() == number; ++tenths) {
            step();
            // With a weave of 4 the car crosses over every 0.4 s, towards whichever side it isn't
            // heading for.
            if (weave > 0 && tenths % weave == 0) run(level().host->targetX() > 0 ? "move 0.3 0.6" : "move 0.7 0.6");
        }
        return {attack, hurt};
    }
};

TEST_F(BossMode, AGuideAndANoticeLeadToTheLinesThatTheRankHasOpened) {
    bootVeteran({{"guide_bossopen", 0}});
    wait(1);
    tap("GuideWindow/frameLoader");
    until("BossSelectBossWindow");
    EXPECT_EQ(page("BossSelectBossWindow/bossList/@0", "state"), "unlock");
    EXPECT_EQ(page("BossSelectBossWindow/bossList/@1", "state"), "lock");
    tap("BossSelectBossWindow/bossList/@1/lockBtn");
    EXPECT_EQ(top(), "BossSelectBossWindow");

    // At this themeIndex the next start brings the notice, which leads to the lines; the start
    // after that must go straight home.
    run("set int themeIndex 2");
    restart();
    until("NewBossUnlockWindow");
    tap("NewBossUnlockWindow/closeBtn");
    until("BossSelectBossWindow");
    restart();
    wait(1);
    EXPECT_EQ(top(), "MainWindow");
}

TEST_F(BossMode, AWinPaysForTheBossBeatenAndAdvancesTheLine) {
    bootVeteran();
    chooseLine(0);
    // Read before the fight, because a win moves the line on and GetBossCfg() then gives the next
    // boss.
    const IntList first = Archive::GetBossCfg()->rewardIds();
    enterFight();
    win();
    doubleTap("BossEndWindow/endBtn");
    wait(3);
    EXPECT_EQ(itemsGained(), itemsOf(first));
    EXPECT_THAT(events("gt_boss_start_play"), ElementsAre(Contains(Pair("boss_level", "1"))));
    EXPECT_THAT(events("gt_boss_end_play"),
                ElementsAre(IsSupersetOf({Pair("result", "success"), Pair("boss_level", "1")})));

    const IntList second = Archive::GetBossCfg()->rewardIds();
    enterFight();
    EXPECT_EQ(boss().cfg->id(), 2);
    win();
    run("ads skip");
    tap("BossEndWindow/adGetBtn");
    sitThroughAd();
    EXPECT_THAT(itemsGained(), IsEmpty());
    run("ads watch");
    tap("BossEndWindow/adGetBtn");
    until("BossSelectHostCarWindow");
    wait(3);
    // A watched ad doubles the reward. The stored level counts from 0, so 2 stands for the third
    // boss.
    EXPECT_EQ(itemsGained(), itemsOf(second, 2));
    EXPECT_EQ(stored("bosslevel"), 2);

    enterFight();
    win();
    restart();
    EXPECT_EQ(itemsGained(), itemsOf(Archive::GetBossCfg()->rewardIds())) << "quitting keeps the reward";
    EXPECT_EQ(stored("bosslevel"), 2) << "the last boss stays";
    expectTheMainRoadWorks();
}

TEST_F(BossMode, EitherWayOfTakingAWinLeadsToAHomeScreenThatWorks) {
    bootVeteran();
    for (const char* button : {"endBtn", "adGetBtn"}) {
        SCOPED_TRACE(button);
        chooseLine(0);
        enterFight();
        win();
        tap(fmt::format("BossEndWindow/{}", button));
        until("BossSelectHostCarWindow");
        expectTheMainRoadWorks();
        restart();
        dismissPopups();
    }
}

TEST_F(BossMode, ACarThatIsNotOwnedIsLentForAnAd) {
    bootVeteran();
    chooseLine(0);
    tap("BossSelectHostCarWindow/carList/@2");
    EXPECT_EQ(page("BossSelectHostCarWindow", "tryCar"), "yes");
    EXPECT_THAT(events("ad_button_show"), Contains(Contains(Pair("ad_position", "BossTrial"))));
    run("ads fail");
    tap("BossSelectHostCarWindow/adBtn");
    sitThroughAd();
    EXPECT_EQ(state()["scene"], "MainScene");

    run("ads watch");
    wait(2);
    tap("BossSelectHostCarWindow/adBtn");
    until("BossMainWindow");
    EXPECT_EQ(level().host->cfg->id(), stored("bosshostid"));
    EXPECT_FALSE(Archive::HaveCar(level().host->cfg->id()));
    tap("BossMainWindow/backBtn");
    expectTheMainRoadWorks();
}

TEST_F(BossMode, TheCarChoiceStartsFromTheStoredCarWhenThatIsRanged) {
    bootVeteran();
    const IntList garage = Tuning::GarageCars();
    const IntList withoutOwnCar(garage.begin(), garage.end() - 1);
    // Brawler and Hauler stand for cars that aren't ranged.
    for (const int car : {102, 103}) setColumns(*configs().CarSet.GetItem(car), {{"isRemote", false}});
    // The cells hold ranged cars. Were the garage to begin with 101 to 105, dropping 102 and 103
    // would put 105 in cell 2. An unranged choice falls back to the first cell, and that car is
    // stored; a ranged car missing from the list is kept, with nothing selected.
    const struct {
        const char* name;
        int storedCar;
        IntList garage;
        int selectedCell;  ///< Of the ranged cars, in the garage's order.
        int chosen;
    } cases[] = {
        {"a ranged car", 105, garage, 2, 105},
        {"one that isn't", 102, garage, 0, 101},
        {"a ranged car that the list doesn't hold", ownCar, withoutOwnCar, -1, ownCar},
    };
    for (const auto& [name, storedCar, cars, selectedCell, chosen] : cases) {
        SCOPED_TRACE(name);
        run(fmt::format("set int bosshostid {}", storedCar));
        setColumns(*configs().AnythingSet.GetItem(7), {{"intArray", cars}});
        chooseLine(0);
        EXPECT_EQ(drive::widgetAt("BossSelectHostCarWindow/carList").as<ui::List>()->selectedIndex(), selectedCell);
        EXPECT_EQ(stored("bosshostid"), chosen);
        tap("BossSelectHostCarWindow/closeBtn");
        wait(1);
    }
}

TEST_F(BossMode, EveryDefeatPaysAndAnAdBringsThePlayerBack) {
    bootVeteran();
    chooseLine(0);
    enterFight();
    const Items rewards = itemsOf(boss().cfg->rewardIds());
    die("BossFailWindow");
    EXPECT_EQ(itemsGained(), rewards);
    reviveByAd("BossFailWindow");
    die("BossFailWindow");
    // The second defeat pays again in full, although the revival carried on the same fight: its
    // start is logged once.
    EXPECT_EQ(itemsGained(), rewards);
    EXPECT_EQ(events("gt_boss_start_play").size(), 1u);

    tap("BossFailWindow/exitBtn");
    until("BossSelectHostCarWindow");
    EXPECT_EQ(Archive::GetBossLevel(), 0);
    expectTheMainRoadWorks();
}

TEST_F(BossMode, ThePauseWindowStartsTheFightAfresh) {
    bootVeteran();
    chooseLine(0);
    enterFight();
    run("autoplay 2");
    // Without damage first, full health after the restart would prove nothing.
    ASSERT_LT(boss().hp(), boss().maxHP());
    tap("BattleWindow/pauseBtn");
    until("PauseWindow");
    tap("PauseWindow/backToMainBtn");
    until("BossMainWindow");
    EXPECT_EQ(boss().hp(), boss().maxHP());
    back();
    expectTheMainRoadWorks();
}

TEST_F(BossMode, AShieldedAttackTakesNoDamage) {
    bootVeteran({{"duanwei_level", 20}});
    chooseLine(1);
    enterFight();
    driveUntil(Boss::State::Attack2);
    const float health = boss().hp();
    run("autoplay 2");
    // Attack2 holds its shield through the first 2 s; within the next 3 s the car's shots count
    // again.
    EXPECT_EQ(boss().hp(), health);
    run("autoplay 3");
    EXPECT_LT(boss().hp(), health);
}

TEST_F(BossMode, EveryAttackHitsACarThatKeepsItsLaneAndMissesOneThatWeaves) {
    bootVeteran({{"duanwei_level", 20}});
    for (int id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        const int line = (id - 1) / 3;
        run(fmt::format("set int bosslevel{} {}", line == 0 ? "" : "2", (id - 1) % 3));
        restart();
        chooseLine(line);
        enterFight();
        run("press 0.5 0.6");
        std::set<Boss::State> hit, dodged;
        // Weave 0 holds the lane. Three attacks in a row have to bring out the kinds that are
        // counted below.
        for (int round = 0; round < 3; ++round) {
            if (const auto [attack, hurt] = rideOutAttack(0); hurt) hit.insert(attack);
        }
        // The weave runs from 0.4 s to 1.6 s in steps of 0.1 s, as a rhythm that escapes one
        // attack may run into another. The loop stops early once the kinds dodged are the same as
        // those that hit.
        for (int round = 0; round < 60 && dodged != hit; ++round) {
            if (const auto [attack, hurt] = rideOutAttack(4 + round % 13); !hurt) dodged.insert(attack);
        }
        // Bosses of the first line have one kind of attack, those of the second two.
        EXPECT_EQ(hit.size(), line + 1u);
        EXPECT_EQ(dodged, hit);
    }
}

}  // namespace
}  // namespace ironlane
