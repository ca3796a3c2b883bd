/*
 * Covers a car's health from the sum of its stats to the clearing of its wreck. Damage or a hazard
 * removes the host or rival, records a reason or a kill in the level statistics, and leaves pieces
 * under the dead model root. Tests then run time forward to see the wreck settle, fade near the
 * camera or vanish, or they revive the player. As a death can take the car away, they test
 * level().host or a Ref before using the car again.
 */
#include "../race_test.h"
#include "battle/cars/car_props_diamond.h"
#include "battle/cars/car_props_hp_bar.h"
#include "battle/cars/debris_fade.h"
#include "data/archive.h"
#include "data/table_extension.h"
#include "framework/event_dispatcher.h"
#include "framework/event_id.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace ironlane {
namespace {

class Health : public RaceTest {
protected:
    /// Collects what the camera is told to follow.
    void listenForWrecks() {
        EventDispatcher::Singleton().AddListener(EventID::HostDead, EventAction([this](int, const std::any& wreck) {
                                                     wrecks.push_back(*unbox<Ref<SceneObject>>(wreck));
                                                 }));
    }

    // Rebirth is expected to log the entry "Rebirth 1" among the errors; other entries beside it
    // do not fail the check.
    void revive() {
        level().Rebirth();
        EXPECT_THAT(Log::takeErrors(), testing::Contains("Rebirth 1"));
    }

    std::vector<Ref<SceneObject>> wrecks;
};

TEST_F(Health, StatsAddUpFromTheRowTheModificationAndTheWeapons) {
    constexpr int plating = 208, turbo = 209, engine = 210;
    openRoad(pip, {plating, turbo, engine});
    // openRoad has already made a host, so the host is created again to pick up the added
    // modification level. The reference to the player is taken only after that.
    Archive::AddCarGaiLiangLevel(pip);
    level().CreateHost();
    const CarPlayer& car = player();
    const auto gain = [](int weapon) { return TableExtension::GetWeaponLevelItem(weapon, 0)->effectValue(); };
    ASSERT_GT(car.gaiLiangAttribute->hp(), 0);
    EXPECT_EQ(car.maxHP(), car.attribute->HP() + car.gaiLiangAttribute->hp() + gain(plating));
    EXPECT_EQ(car.hp(), car.maxHP());
    EXPECT_EQ(car.maxRPM(), car.attribute->maxRPM() + car.gaiLiangAttribute->speed() + gain(turbo));
    EXPECT_EQ(car.maxMotorTorque(),
              car.attribute->maxMotorTorque() + car.gaiLiangAttribute->acceleration() + gain(engine));
    EXPECT_EQ(level().statistics.carPower, TableExtension::GetCurZhanLi(*car.cfg));

    level().CreateTryOutCar(hauler);
    // The try-out car uses the last attribute row of its config and has the plating at its highest
    // level, unlike the first car, whose gains come from level 0.
    EXPECT_EQ(player().attribute->id(), player().cfg->attribute().back());
    EXPECT_EQ(player().GetWeaponLevel(plating), std::ssize(configs().WeaponSet.GetItem(plating)->levelIds()));
}

TEST_F(Health, OnlyADrivingCarInARunningRaceIsHurt) {
    openRoad();
    // Three hits are dealt, but only the 12.5 between Play and GameEnd may count.
    const float full = player().hp();
    player().SubHP(10);
    level().Play();
    player().SubHP(12.5f);
    level().GameEnd(false, false);
    player().SubHP(10);
    EXPECT_EQ(player().hp(), full - 12.5f);
}

TEST_F(Health, TheBarShowsAHitForThreeSeconds) {
    cruise();
    const auto& bar = *player().object().componentInChildren<CarPropsHpBar>();
    EXPECT_FALSE(bar.isLive());
    player().SubHP(player().maxHP() / 4);
    runSeconds(0.1f);
    // No frame runs between this hit and the next check, so the bar still shows 0.75 from the
    // first quarter lost. It reaches 0.5 once frames run again.
    player().SubHP(player().maxHP() / 4);
    EXPECT_FLOAT_EQ(bar.bar->localScale().x, 0.75f);
    runSeconds(2.9f);
    EXPECT_FLOAT_EQ(bar.bar->localScale().x, 0.5f);
    EXPECT_THAT(bar.object().position(), IsNear(placeOf(player()) + Axis::up * 2.5f, 0.01f));
    runSeconds(0.2f);
    EXPECT_FALSE(bar.isLive());
}

TEST_F(Health, ACarOrRobotOutOfHealthDiesOnceAndItsWreckComesToRestOnTheRoad) {
    for (bool asRobot : {false, true}) {
        SCOPED_TRACE(asRobot);
        cruise();
        wrecks.clear();
        listenForWrecks();
        if (asRobot) player().setEnergy(9999);
        // Two seconds let a change to robot finish, so that the second pass wrecks the robot
        // itself.
        runSeconds(2);
        const float diedAt = placeOf(player()).z;
        player().SubHP(player().hp());
        // This hit lands on a car already out of health and must not report a second death; wrecks
        // has to hold exactly one entry.
        player().SubHP(1);
        runSeconds(14);

        EXPECT_FALSE(level().host);
        EXPECT_EQ(level().statistics.hostDeadReason, DeathReason::NoHealth);
        ASSERT_EQ(wrecks.size(), 1u);
        ASSERT_TRUE(wrecks[0]);
        EXPECT_TRUE(wrecks[0]->isInside(level().deadModelRoot()));
        EXPECT_GT(wrecks[0]->position().z, diedAt + 20);
        EXPECT_NEAR(wrecks[0]->position().y, 0.5f, 1.8f);
        // The wreck must have slid more than 20 m from the place of death and then almost stopped.
        EXPECT_LT(length(wrecks[0]->component<RigidBody>()->velocity()), 0.5f);
    }
}

TEST_F(Health, AWallKillsAndTheReviveStartsOnClearRoadWithItsEnergy) {
    for (int rate : frameRates) {
        SCOPED_TRACE(rate);
        framesPerSecond = rate;
        cruise(108);
        // With this column set, the revived car is expected past the second wall as well, more
        // than 10 m beyond it.
        setColumns(*level().levelCfg, {{"rebirthForward", true}});
        const float wallAt = addProp("Dead/Wall", 60).position().z;
        const float nextWallAt = addProp("Dead/Wall", 100).position().z;
        // The bar is filled before the crash, so the revived player must come back as a robot with
        // over 50 energy left.
        player().setEnergy(9999);
        ASSERT_TRUE(runUntil([&] { return !level().host; }, 3));
        EXPECT_EQ(level().statistics.hostDeadReason, DeathReason::Hazard);
        EXPECT_NEAR(level().statistics.lastHostPos.z, wallAt, 4);

        level().StopDrive(false);
        revive();
        runSeconds(1);
        EXPECT_GT(placeOf(player()).z, nextWallAt + 10);
        EXPECT_TRUE(player().isRobot);
        EXPECT_GT(player().energy(), 50);
        level().Play();
        EXPECT_TRUE(player().isAccelerating());
        runSeconds(2);
        ASSERT_TRUE(level().host);
        EXPECT_GT(speedOf(player()), capOf(player()) * 0.95f);
    }
}

// Neither the car nor the robot is there while the change of form plays, and a wall must not let that through.
TEST_F(Health, AWallWrecksACarThatIsChangingFormEitherWay) {
    for (bool backToCar : {false, true}) {
        SCOPED_TRACE(backToCar);
        cruise();
        player().setEnergy(9999);
        // For the way back, the robot's time has to run out first; isRobot turns false when the
        // return begins, while the fade model is still to play.
        if (backToCar) {
            ASSERT_TRUE(runUntil([] { return !player().isRobot; }, 20));
        }
        const SceneObject& fade = *player().object().find("bianshen_fade");
        ASSERT_TRUE(runUntil([&] { return fade.isActive(); }, 2));
        // The wall stands close enough to be reached during the change. If the fade ended first,
        // the wait would also stop, and the host check after it would fail.
        addProp("Dead/Wall", 6);
        // The host is asked about first, so fade, which belongs to the player's object, is not
        // read once the host is gone.
        ASSERT_TRUE(runUntil([&] { return !level().host || !fade.isActive(); }, 1));
        EXPECT_FALSE(level().host);
        EXPECT_EQ(level().statistics.hostDeadReason, DeathReason::Hazard);
    }
}

TEST_F(Health, AWreckedRivalCountsAsAKillPaysItsDiamondsAndIsClearedAway) {
    cruise();
    CarAI& rival = addRival({4, 0, 15});
    rival.object().addComponent<CarPropsDiamond>().count = 40;
    runFrames(2);
    const int diamonds = Archive::GetDiamond();
    const auto flying = [] { return std::ranges::count(level().object().subtree(), "Diamonds", &SceneObject::name); };
    rival.Death(DeathReason::Hazard);
    runFrames();
    EXPECT_EQ(level().statistics.killAICount, 1);
    EXPECT_EQ(Archive::GetDiamond(), diamonds + 40);
    // Payment and display differ: 40 diamonds are credited, but 25 objects fly.
    EXPECT_EQ(flying(), 25);
    EXPECT_GT(level().deadModelRoot().childCount(), 4);
    runSeconds(6.1f);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(level().deadModelRoot().childCount(), 0);
}

TEST_F(Health, AWrecksPiecesFadeAsTheCameraNearsThemAndAreGoneInsideItsNearSpace) {
    openRoad();
    addRival({0, 0, 30}).Death(DeathReason::Hazard);
    runFrames();
    const SceneObject& eye = Camera::main()->object();
    SceneObject& piece = *level().deadModelRoot().children().front();
    // Kinematic, so that gravity and leftover speed do not move the piece away from where
    // placeAhead puts it.
    piece.component<RigidBody>()->setKinematic(true);
    const MeshRenderer& renderer = *piece.componentInChildren<MeshRenderer>();
    // A copy by value, kept to prove at the end that the faded piece gets back a material equal to
    // the first one.
    const Material whole = *renderer.sharedMaterial();
    const auto placeAhead = [&](float metres) {
        piece.setPosition(eye.position() + eye.forward() * metres);
        runFrames();
    };

    placeAhead(DebrisFade::hiddenDistance - 1);
    EXPECT_FALSE(renderer.enabled());
    // One metre past the middle of the fade range, the piece must be drawn blended and partly
    // transparent, neither nearly gone nor nearly solid.
    placeAhead((DebrisFade::hiddenDistance + DebrisFade::clearDistance) / 2 + 1);
    EXPECT_TRUE(renderer.enabled());
    EXPECT_EQ(renderer.sharedMaterial()->blend, Material::Blend::Alpha);
    EXPECT_GT(renderer.sharedMaterial()->tint.a, 0.05f);
    EXPECT_LT(renderer.sharedMaterial()->tint.a, 0.95f);
    placeAhead(DebrisFade::clearDistance + 5);
    EXPECT_TRUE(renderer.enabled());
    EXPECT_EQ(*renderer.sharedMaterial(), whole);
}

}  // namespace
}  // namespace ironlane
