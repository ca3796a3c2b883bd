/*
 * Checks how one logged event travels to the mobile, Java and attribution sinks, in that order,
 * and how remote values are fetched and read. The remote file and any fault have to be set before
 * the mobile side is started, because its start-up uses them. The sinks' events are collected by
 * the fixture, and error lines have to be taken by the test that expects them.
 */
#include "data/archive.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/mobile_analytics.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/game_events.h"
#include "services/analytics/mobile_analytics_manager.h"
#include "services/remote/remote_config.h"
#include "services/services_test.h"

namespace ironlane {
namespace {

using MobileAnalyticsManager::GetRemoteConfigPara;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class AnalyticsTest : public ServicesTest {
protected:
    // The file is written first because the fetch that Init begins reads it. Three frames let the
    // fetch finish.
    void startMobile(const std::string& remoteFile = "{}") {
        Files::write(dataDir + "/remote.json", remoteFile);
        MobileAnalyticsManager::Init();
        runFrames(3);
    }
};

TEST_F(AnalyticsTest, EverySinkGetsTheStampedEventInItsOwnForm) {
    startMobile();
    RemoteConfig::Singleton().Load(R"({"abTestId": "B"})");
    EventParams params{{"ABT", "mine"}, {"kill", 3}, {"duration", 2.5f}};
    AnalyticsManager::LogEvent("x", params);
    // LogEvent changes the caller's own parameters: "ABT" is overwritten with the record's "B",
    // and "user_register" makes the fourth.
    EXPECT_EQ(params.size(), 4u);
    for (const Events& sink : {mobileEvents, javaEvents, events}) {
        ASSERT_THAT(namesOf(sink), ElementsAre("x"));
        EXPECT_EQ(sink[0]["ABT"] + ' ' + sink[0]["kill"] + ' ' + sink[0]["duration"], "B 3 2.5");
        EXPECT_EQ(sink[0]["user_register"], Archive::GetRegTime());
    }
    // The text compared above hides the type. The mobile sink keeps the number, while the
    // attribution sink gets a string.
    EXPECT_EQ(mobileEvents[0].params.find("kill")->value, EventParam::Value(3));
    EXPECT_EQ(events[0].params.find("kill")->value, EventParam::Value("3"));
}

TEST_F(AnalyticsTest, AFailingSinkSilentlyEndsTheDelivery) {
    startMobile();
    eventSinks().java.failing = true;
    // The mobile sink comes before the failing one and the attribution sink after it. The
    // fixture's destructor would report a logged error, so the silence is checked too.
    GameEvents::buttonClicked("car");
    EXPECT_THAT(mobileEvents, SizeIs(1));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(AnalyticsTest, AFailedDependencyCheckCostsOnlyItsOwnSink) {
    global<MobileAnalytics>().dependencyStatus = 7;
    startMobile();
    EXPECT_THAT(Log::takeErrors(), ElementsAre(AllOf(testing::HasSubstr("analytics runtime"), testing::EndsWith("7"))));
    // The unavailable sink is passed over instead of failing, so the later ones still get the
    // event.
    AnalyticsManager::LogEvent("x");
    EXPECT_THAT(mobileEvents, IsEmpty());
    EXPECT_THAT(events, SizeIs(1));
}

TEST_F(AnalyticsTest, TheHeartbeatComesEveryThirtySeconds) {
    SceneObject::create("Analytics").addComponent<AnalyticsManager>().Init();
    runSeconds(29.5f);
    EXPECT_THAT(events, IsEmpty());
    // Now at 60.5 seconds, with beats at 30 and 60 and none at the start.
    runSeconds(31);
    EXPECT_THAT(namesOf(events), ElementsAre("Event_GameRunTime", "Event_GameRunTime"));
}

TEST_F(AnalyticsTest, RemoteValuesAreReadByTypeAndABrokenLtvKeepsTheDefaults) {
    startMobile(R"({"count": 12, "share": "0.5", "flag": "True", "ltv": {"Thresholds": [0.3], "OneDayTopNames": 4}})");
    EXPECT_THAT(Log::takeErrors(), ElementsAre(StartsWith("ltv config parse fail...")));
    // The one threshold in the file is valid, but the faulty names make the whole record void, so
    // the five defaults stay.
    EXPECT_THAT(MobileAnalyticsManager::ltvCfg().Thresholds, SizeIs(5));
    EXPECT_EQ(GetRemoteConfigPara("count", 0), 12);
    EXPECT_EQ(GetRemoteConfigPara("share", 0.0f), 0.5f);
    // The fallback's type decides how the value is read. "0.5" isn't an integer, so the fallback
    // comes back.
    EXPECT_EQ(GetRemoteConfigPara("share", -1), -1);
    EXPECT_EQ(GetRemoteConfigPara<std::int64_t>("absent", 9), 9);
    EXPECT_TRUE(GetRemoteConfigPara("flag", false));
}

TEST_F(AnalyticsTest, AThrottledFetchActivatesNothing) {
    global<MobileAnalytics>().nextFetch = MobileAnalytics::FetchStatus::Throttled;
    startMobile(R"({"count": 12})");
    // The service counts as usable even so, and the lookup gives the fallback instead of the
    // file's 12.
    EXPECT_TRUE(MobileAnalyticsManager::CanUse());
    EXPECT_EQ(GetRemoteConfigPara("count", 0), 0);
}

}  // namespace
}  // namespace ironlane
