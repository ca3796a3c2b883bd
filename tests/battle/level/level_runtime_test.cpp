/*
 * Runs levels on the shared race fixture and checks what the level runtime makes of them: bad
 * scene files, kills, ranks, revival, rivals that drop in and road that is laid again. A test
 * first changes table rows or the player's car, then loads a level or starts a cruise, runs
 * frames, and reads the outcome from the level's car list and statistics. Table changes last only
 * until the next restart, so tests that loop over cases set them again in each pass.
 */
#include <filesystem>

#include "../race_test.h"
#include "battle/cars/car_show.h"
#include "battle/props/map_props.h"
#include "data/config/tuning.h"
#include "platform/device/files.h"

namespace ironlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Level = RaceTest;

// One error per file is expected, no more, although CreateHost, Play and a second of frames still
// follow the failed load. Those calls must therefore cope with a level that has no cars.
TEST_F(Level, ASceneFileThatCannotBePlayedIsReportedByItsPath) {
    const auto withBlock = [](const std::string& path, int length) {
        return R"({"mapBlocks": [{"path": ")" + path + R"(", "z": 0, "len": )" + std::to_string(length) + "}]}";
    };
    const std::string files[] = {"{not json", R"({"mapBlocks": []})", withBlock("Entities/Blocks/City/A", 0),
                                 withBlock("Entities/Blocks/Nowhere", 50)};
    // The row holds the path relative to the asset root and without the ".txt" that the written
    // file has.
    const std::string path = std::filesystem::relative(dataDir + "/broken", Assets::fullPath(""));
    for (const std::string& text : files) {
        restartGame();
        Files::write(dataDir + "/broken.txt", text);
        setColumns(*configs().LevelSet.GetItem(firstTrack), {{"configPath", path}});
        loadLevel(firstTrack);
        level().CreateHost();
        level().Play();
        runSeconds(1);
        EXPECT_THAT(Log::takeErrors(), ElementsAre(HasSubstr(path))) << text;
        EXPECT_THAT(level().cars, testing::IsEmpty());
    }
}

// Loading has already made a host, so CreateHost replaces it here. The old car must leave the list
// without counting as a kill. The parentheses in IntList(11, engine) matter: they give eleven
// equal ids, where braces would give a list of two.
TEST_F(Level, AReplacedPlayerIsNoKillAndAnEleventhWeaponIsNotRecorded) {
    constexpr int engine = 210;
    openRoad(pip, IntList(11, engine));
    level().CreateHost();
    EXPECT_THAT(level().cars, ElementsAre(&player()));
    EXPECT_EQ(level().statistics.killAICount, 0);
    EXPECT_THAT(level().statistics.hostWeaponLevels, testing::Each(1));
    EXPECT_EQ(level().statistics.carPower, toInt(player().GetPowerValue()));
}

TEST_F(Level, ACarThatIsNoOpponentIsNoKillWhenItLeaves) {
    openRoad();
    CarShow& guest = *CarShow::create(*configs().CarSet.GetItem(hauler), level().object());
    level().AddCar(guest);
    // Nothing takes the guest off the list by hand; destroying its object has to be enough.
    guest.object().destroyNow();
    EXPECT_THAT(level().cars, ElementsAre(&player()));
    EXPECT_EQ(level().statistics.killAICount, 0);
}

TEST_F(Level, OnEveryTrackAReviveFindsRoadNearby) {
    // The ids are copied first because restartGame loads the tables again inside the loop, so the
    // rows can't be walked meanwhile.
    IntList tracks;
    for (const LevelItem& row : configs().LevelSet.getList()) tracks.push_back(row.id());
    for (int track : tracks) {
        restartGame();
        setColumns(*configs().LevelSet.GetItem(track), {{"aiCars", IntList()}});
        loadLevel(track);
        // A boss's track has no end, and is laid again and again.
        const float length = std::min(level().totalLength, 5000.0f);
        // Ten places are tried, from 0.05 to 0.95 of the length. On 5000 units that is z = 250 up
        // to 4750.
        for (float share = 0.05f; share < 1; share += 0.1f) {
            SCOPED_TRACE(testing::Message() << track << " at " << share);
            const float z = share * length;
            level().Play();
            for (int frame = 0; frame < 3; ++frame) {
                // At a height of 40 the car is clear of the road, so the low height checked
                // afterwards must come from Rebirth.
                player().object().setPosition({0, 40, z});
                runFrames();
            }
            level().Stop(true);
            level().Rebirth();
            Log::takeErrors();
            EXPECT_NEAR(placeOf(player()).y, 0.1f, 0.05f);
            const float gained = placeOf(player()).z - z;
            EXPECT_LT(std::abs(gained), 300);
            // Ahead, except where that would be past the boss.
            EXPECT_EQ(gained > 0, level().levelCfg->type() != LevelType::BOSS);
        }
    }
}

TEST_F(Level, RanksCountOnlyTheRankedCarsAhead) {
    cruise();
    const CarAI &leader = addRival({4, 0, 20}), &alongside = addRival({-4, 0, 0});
    // This car is farthest ahead but unranked. Were it counted, the ranks would be 2, 3, 3. The
    // player and the car alongside share one z, so neither is ahead of the other and both are
    // second.
    addRival({0, 0, 40}).joinRank = false;
    level().UpdateRank();
    EXPECT_THAT((std::array{leader.rank(), player().rank(), alongside.rank()}), ElementsAre(1, 2, 2));
}

TEST_F(Level, RivalsDropInBehindALeaderUpToTheLevelsNumber) {
    for (const IntList& choice : {IntList(), IntList{rivalRow}}) {
        cruise();
        setColumns(*level().levelCfg, {{"aiCars", choice}});
        player().AddMaxHP(100000);
        // Stops just short of the catch-up point, to show that no rival has come before it.
        ASSERT_TRUE(runUntil([] { return level().statistics.hostMileage > Tuning::CatchUpStart() - 0.01f; }, 30));
        EXPECT_EQ(level().cars.size(), 1u);
        ASSERT_TRUE(runUntil([] { return level().isEnd; }, 60));
        // One is taken off for the player. The list names a single row, yet all of the level's
        // places must be filled from it.
        EXPECT_EQ(std::ssize(level().cars) - 1, choice.empty() ? 0 : level().levelCfg->otherAINum());
        EXPECT_EQ(level().statistics.hostRank, 1);
    }
}

TEST_F(Level, PropsWakeAheadAndGoBehindWhileTheRoadIsLaidAgain) {
    setColumns(*configs().LevelSet.GetItem(firstTrack), {{"aiCars", IntList()}});
    loadLevel(firstTrack);
    // Doubling the length makes the car drive past the blocks laid at first. The block count at
    // the end must still be the same, so blocks are used again and not added.
    level().totalLength *= 2;
    const int blocks = level().mapBlockRoot().childCount();
    level().Play();
    runSeconds(15);
    const float z = placeOf(player()).z;
    for (const MapProps* prop : level().mapPropsRoot().componentsInChildren<MapProps>()) {
        const float ahead = prop->object().position().z - z;
        // Props within 3 units of the waking distance are skipped, since they may have crossed it
        // in the latest frame.
        if (std::abs(ahead - level().ActivateRange) > 3) {
            EXPECT_EQ(prop->isRunning, ahead < level().ActivateRange);
        }
        EXPECT_GT(prop->localZ() - z, -level().DestroyRange - 3);
    }
    ASSERT_TRUE(runUntil([] { return level().isEnd; }, 90));
    EXPECT_NEAR(placeOf(player()).y, 0, 0.05f);
    EXPECT_EQ(level().mapBlockRoot().childCount(), blocks);
}

}  // namespace
}  // namespace ironlane
