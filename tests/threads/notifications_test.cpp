/*
 * Checks how results that arrive on other threads reach the main one, and that ids can be handed
 * out on several threads at once. The tests publish remote values or edit the file behind them,
 * then run a chosen number of frames and look at what the game sees. Restarting the engine in
 * between shows that work under way doesn't outlive its game and that counters begin again.
 */
#include <algorithm>
#include <thread>

#include "framework/id_assginer.h"
#include "platform/device/files.h"
#include "platform/sdk/mobile_analytics.h"
#include "services/analytics/mobile_analytics_manager.h"
#include "services/analytics/zanthe_manager.h"
#include "services/remote/remote_config.h"
#include "support/engine_test.h"

namespace ironlane {
namespace {

using NotificationsTest = EngineTest;

TEST_F(NotificationsTest, BothComeFromAnotherThread) {
    std::thread::id checker, announcer;
    global<MobileAnalytics>().checkDependencies([&](int) { checker = std::this_thread::get_id(); });
    remoteValues().addListener([&](const std::string&) { announcer = std::this_thread::get_id(); });
    remoteValues().publish("key", "value");
    runFrames(1);
    // A default thread id would mean that the callback never ran, so both that and the main
    // thread's id are ruled out.
    for (const std::thread::id id : {checker, announcer})
        EXPECT_THAT(id, testing::Not(testing::AnyOf(std::thread::id(), std::this_thread::get_id())));
}

TEST_F(NotificationsTest, ARecordIsAppliedOnTheMainThreadInTheNextFrame) {
    const RemoteConfig::Config& config = RemoteConfig::Singleton().config;
    ZantheManager::Singleton().Init();
    for (int round = 0; round < 20; ++round) {
        const std::string before = config.abTestId;
        for (const char* group : {"a", "b"})
            remoteValues().publish(ZantheManager::recordKey, fmt::format(R"({{"abTestId": "{}{}"}})", group, round));
        // Publishing alone changes nothing. In round 3 the config still says "b2" here, and after
        // one frame it says "b3", because the later of the two records wins.
        EXPECT_EQ(config.abTestId, before);
        runFrames(1);
        EXPECT_EQ(config.abTestId, fmt::format("b{}", round));
    }
}

TEST_F(NotificationsTest, AChangeToTheFileIsNoticed) {
    ZantheManager::Singleton().Init();
    Files::write(dataDir + "/remote.json", R"({"in_level_test": {"abTestId": "edited"}})");
    // Nothing announces the edit, so enough time has to pass for the game to find it by itself.
    runSeconds(1.2f);
    EXPECT_EQ(RemoteConfig::Singleton().config.abTestId, "edited");
}

TEST_F(NotificationsTest, TheGameMayLogAndEvenEndWhileTheyAreUnderWay) {
    for (int round = 0; round < 20; ++round) {
        ZantheManager::Singleton().Init();
        MobileAnalyticsManager::Init();
        remoteValues().publish("round", std::to_string(round));
        MobileAnalyticsManager::LogEvent("early", {});
        runFrames(round % 4);
        // The value can be read from the second frame on. Round 5 runs one frame and gets the
        // default -1, while round 6 runs two and gets 6.
        EXPECT_EQ(MobileAnalyticsManager::GetRemoteConfigPara("round", -1), round % 4 < 2 ? -1 : round);
        // In rounds that ran no frame, the engine ends with its start-up calls still pending. The
        // next round must not see the value of this one.
        restartEngine();
    }
}

TEST_F(NotificationsTest, IdsMayFirstBeAskedForOnAnotherThreadWhileTheMainOneGoesOn) {
    constexpr int askers = 4, idsEach = 100;
    std::vector<std::int64_t> ids(askers * idsEach);
    std::vector<std::thread> threads;
    for (int asker = 0; asker < askers; ++asker)
        threads.emplace_back([&ids, asker] {
            // Each thread writes its own 100 places, so the vector needs no lock. Thread 2 fills
            // 200 to 299.
            for (int i = 0; i < idsEach; ++i)
                ids[asker * idsEach + i] = IdAssginer::getId(IdAssginer::IdType::CoroutineId);
        });
    // Creates a global on the main thread for the first time while the askers may be creating
    // theirs.
    struct MadeMeanwhile {};
    global<MadeMeanwhile>();
    for (std::thread& thread : threads) thread.join();
    std::ranges::sort(ids);
    // In sorted order a duplicate would stand next to its twin.
    EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
    EXPECT_EQ(ids.front(), (std::int64_t(1) << 56) + IdAssginer::Default_ID_Begin);

    // The next game counts from the start again.
    restartEngine();
    EXPECT_EQ(IdAssginer::getId(IdAssginer::IdType::CoroutineId), ids.front());
}

}  // namespace
}  // namespace ironlane
