/*
 * Sends rewarded and interstitial requests through the ad managers and checks what the player and
 * the analytics get to see. A test picks the country and the outcome, starts the adapter and the
 * SDK manager, makes a request and then runs frames, since an ad plays and ends in simulated time.
 * Results are read from the fixture's event lists, the archive's counters, the music volume and
 * the callbacks noted in `ends`. The revenue tests need no ad and feed sums straight into the
 * threshold logic.
 */
#include "data/archive.h"
#include "framework/res_helper.h"
#include "platform/audio/audio.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/remote_values.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/ui/loader.h"
#include "platform/ui/paths.h"
#include "platform/ui/screen.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/ads/mediation_ad_manager.h"
#include "services/analytics/mobile_analytics_manager.h"
#include "services/remote/remote_config.h"
#include "services/services_test.h"

namespace ironlane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class AdsTest : public ServicesTest {
protected:
    void addAdapter() {
        ResHelper::Init();
        SceneObject& object = SceneObject::create("Ads");
        // The object stays inactive until the key is set, so the component is never active without
        // one.
        object.setActive(false);
        ads = object.addComponent<MediationAdManager>();
        ads->app_key_android = "key";
        object.setActive(true);
    }

    void startAds() {
        addAdapter();
        AdSdkManager::Instance()->Init();
        runFrames(2);
    }

    void askForReward() {
        // Each callback adds one word, so `ends` keeps the order of the results and would reveal a
        // request that is answered twice.
        AdSdkManager::ShowRewarded(
            AdSceneId::signIn, [this] { ends.push_back("success"); }, [this] { ends.push_back("fail"); });
    }

    static float musicVolume() { return ResHelper::bgAudioSource()->volume(); }
    // A rewarded ad that is watched raises all three, an interstitial just the last.
    static std::vector<int> counters() {
        return {Archive::GetDayAdCount(), Archive::GetTotalAdCount(), Archive::GetTotalRewardAndInterstitialAdCount()};
    }

    // Empty until addAdapter has run.
    Ref<MediationAdManager> ads;
    Names ends;
};

struct OutcomeCase {
    const char* name;
    AdOutcome outcome;
    const char* country;
    Names rewardedEvents;
    Names interstitialEvents;
};

// PrintToStringParamName takes the test's name from this output, as in Rewarded/Watched, so the
// names have to be unique and made of letters, digits or underscores.
void PrintTo(const OutcomeCase& outcome, std::ostream* out) {
    *out << outcome.name;
}

class AdOutcomeTest : public AdsTest, public testing::WithParamInterface<OutcomeCase> {
protected:
    // Both settings have to be in place before startAds, because the first ads are loaded during
    // the start-up.
    AdOutcomeTest() {
        sdkSettings().country = GetParam().country;
        adMediation().outcome = GetParam().outcome;
        startAds();
    }

    static int count(const Names& names, const char* name) { return static_cast<int>(std::ranges::count(names, name)); }
};

TEST_P(AdOutcomeTest, Rewarded) {
    const Names& expected = GetParam().rewardedEvents;
    // Either 0 or 1, and used both as a flag and as the value of each counter. A watched ad gives
    // 1, 1, 1 and "success", a skipped one 0, 0, 0 and "fail".
    const int paid = count(expected, "ad_success");
    askForReward();
    // No frame has run since the request, so the mute has to happen within the call itself.
    EXPECT_EQ(musicVolume(), count(expected, "ad_play") ? 0 : 1);
    runSeconds(4);
    EXPECT_EQ(ads->LastAdShowTime() >= 0, paid == 1);

    // Nothing more comes of the request, however later loads go.
    adMediation().rewarded.onLoadFailed({});
    // Loads succeed from here on. Otherwise the NotLoaded case would still have no ad when its
    // readiness is checked below.
    adMediation().outcome = AdOutcome::Watch;
    runSeconds(10);
    EXPECT_EQ(namesOf(events), expected);
    EXPECT_THAT(ends, ElementsAre(paid ? "success" : "fail"));
    EXPECT_THAT(counters(), ElementsAre(paid, paid, paid));
    EXPECT_EQ(musicVolume(), 1);
    EXPECT_TRUE(Engine::hasFocus());
    EXPECT_EQ(AdSdkManager::IsRewardedReady(), ads->isInit);
    EXPECT_EQ(adMediation().banner.isVisible(), ads->isInit);
    for (const Event& event : events)
        EXPECT_EQ(event["ad_position"] + ' ' + event["ad_type"] + ' ' + event["map_level"], "SignIn rv 1");
}

TEST_P(AdOutcomeTest, Interstitial) {
    const Names& expected = GetParam().interstitialEvents;
    // The music is checked before a frame runs, as for a rewarded ad, but here it has to keep its
    // volume.
    ads->ShowInterstitialWithScene("duanwei");
    EXPECT_EQ(musicVolume(), 1);
    runSeconds(4);
    // With None the loads fail by themselves. Elsewhere this failure shows whether a handler is
    // still attached: it adds an ad_fail after a watched or skipped ad, but nothing after one that
    // failed to display.
    if (GetParam().outcome != AdOutcome::None) adMediation().interstitials.onLoadFailed({});
    runSeconds(3);
    EXPECT_EQ(namesOf(events), expected);
    EXPECT_THAT(counters(), ElementsAre(0, 0, count(expected, "ad_success")));
    EXPECT_EQ(events.back()["ad_type"], "inter");
}

const Names watched{"ad_button_click", "ad_play", "ad_success"};
const Names undisplayed{"ad_button_click", "ad_play", "ad_fail"};
// The failure handler of an interstitial outlasts its closing, so the reload that fails after it counts as well.
const Names watchedThenNotReloaded{"ad_button_click", "ad_play", "ad_success", "ad_fail"};

// Both tests run every case, and the two lists differ where the kinds of ad do. Skipping costs the
// reward but still counts as a success for an interstitial, and the country gate reports a failure
// just for the rewarded ad.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdOutcomeTest,
    testing::Values(
        OutcomeCase{"Watched", AdOutcome::Watch, "us", watched, watchedThenNotReloaded},
        OutcomeCase{
            "Skipped", AdOutcome::Skip, "us", {"ad_button_click", "ad_play", "ad_interrupt"}, watchedThenNotReloaded},
        OutcomeCase{"Failed", AdOutcome::Fail, "us", undisplayed, undisplayed},
        // An interstitial is loaded again at once and then every five seconds, and each failure counts.
        OutcomeCase{"NotLoaded",
                    AdOutcome::None,
                    "us",
                    {"ad_button_click", "ad_fail"},
                    {"ad_button_click", "ad_fail", "ad_fail", "ad_fail"}},
        OutcomeCase{"CountryGate", AdOutcome::Watch, "cn", {"ad_button_click", "ad_fail"}, {"ad_button_click"}}),
    testing::PrintToStringParamName());

TEST_F(AdsTest, ThePlayerCanClickAndSkipThePlaceholderWhileTheGameStandsStill) {
    startAds();
    askForReward();
    runSeconds(1.5f);
    EXPECT_TRUE(Engine::isSuspended());
    // Looks the part up anew on each call, so no pointer is kept to an element that closing the ad
    // may destroy.
    const auto part = [](const char* name) {
        return ui::findByPath(ui::screen().overlay(), std::string("PlaceholderAd/") + name);
    };
    EXPECT_EQ(part("secondsTxt")->text(), "2");
    part("poster")->click();
    part("skipBtn")->click();
    // The skip closes the ad at once, without a frame. The seconds that follow would bring out a
    // late success.
    EXPECT_FALSE(ui::screen().hasModal());
    runSeconds(3);
    EXPECT_THAT(namesOf(events), ElementsAre("ad_button_click", "ad_play", "ad_click", "ad_interrupt"));
    EXPECT_THAT(ends, ElementsAre("fail"));
}

TEST_F(AdsTest, ASecondRequestFailsWithoutCostingTheFirstItsReward) {
    startAds();
    askForReward();
    askForReward();
    runSeconds(4);
    // The refusal comes at once, while the first ad still plays, and so stands first.
    EXPECT_THAT(ends, ElementsAre("fail", "success"));
}

TEST_F(AdsTest, TheMusicStaysSilentUntilTheAdThatPlaysIsOver) {
    startAds();
    // The second round starts from the state that the first one left, so a volume that was saved
    // while muted would show up here.
    for (const AdOutcome outcome : {AdOutcome::Watch, AdOutcome::Skip}) {
        adMediation().outcome = outcome;
        runSeconds(1);
        askForReward();
        // This request is refused while the first ad plays. Its failure must not bring the music
        // back.
        askForReward();
        EXPECT_EQ(musicVolume(), 0);
        runSeconds(0.5f);
        EXPECT_EQ(musicVolume(), 0);
        runSeconds(4);
        EXPECT_EQ(musicVolume(), 1);
    }
}

TEST_F(AdsTest, AdsStartOnceWhenTheGameAndTheSdkAreBothReady) {
    MobileAnalyticsManager::Init();
    sdkSettings().country = "cn";
    RemoteConfig::Singleton().Load(R"({"removeCNAd": false})");
    addAdapter();
    runFrames(3);
    EXPECT_FALSE(ads->isInit);
    // The game's call and the SDK's signal both arrive here. If the revenue handler were attached
    // twice, the single impression below would be logged twice.
    ads->Init();
    adMediation().onStarted();
    runFrames(1);
    askForReward();
    runSeconds(4);
    EXPECT_EQ(std::ranges::count(namesOf(mobileEvents), "Ad_Impression_Revenue"), 1);
}

TEST_F(AdsTest, InterstitialsArePacedByLevelAndByTheAdClock) {
    startAds();
    // Sets both conditions afresh and clears the events, so each call stands alone. The four
    // seconds let an ad finish before the next call.
    const auto shows = [this](int passedLevels, float adClock) {
        Archive::SetTotalPassLevelCount(passedLevels);
        ads->adTimeAccumulate = adClock;
        events.clear();
        RemoteConfig::Singleton().CheckInterstitial(AdSceneId::interNormalSuccess);
        runSeconds(4);
        return namesOf(events) == watched;
    };
    // Both limits are inclusive: 5 levels are too few even after 600 seconds, 59 seconds are too
    // short at level 6, and 6 with 60 passes. Those passing values are then used again with
    // interstitials disabled.
    EXPECT_FALSE(shows(5, 600));
    EXPECT_FALSE(shows(6, 59));
    EXPECT_TRUE(shows(6, 60));
    ads->disableInterstitial = true;
    EXPECT_FALSE(shows(6, 60));
    ads->disableInterstitial = false;
    // A negative level switches interstitials off, however far the player has come.
    RemoteConfig::Singleton().Load(R"({"interstitialOpenLevel": -1})");
    EXPECT_FALSE(shows(50, 600));
}

TEST_F(AdsTest, ButtonsShowWhetherAnAdIsReady) {
    startAds();
    UIManager::Singleton().LoadPackage("Main");
    auto& button = *UIManager::Singleton().CreateObject("Main", "Button6")->as<ui::Panel>();
    const Ref icon = button.child<ui::Loader>("adLoader");
    AdSdkManager::AddHandle(button);
    EXPECT_EQ(icon->url(), "Main/video_oversea");
    adMediation().outcome = AdOutcome::None;
    // The icon isn't changed by the request of a test but by a periodic check, which comes round
    // within 0.6 seconds.
    runSeconds(0.6f);
    EXPECT_EQ(icon->url(), "Main/AdLoading");
    // The button goes while its handle is still registered, and the next check has to cope with
    // that.
    button.destroyNow();
    runSeconds(0.6f);
}

class AdRevenueTest : public ServicesTest {
protected:
    // Remote values have to be published before this call, as the three frames are there for the
    // fetch to finish.
    void startAnalytics() {
        MobileAnalyticsManager::Init();
        runFrames(3);
    }

    /// The events beside the impression's own.
    Names milestonesOf(double revenue) {
        // Once cleared, the first entry is this impression's own event, and `at` throws if none
        // was sent. The list is left filled, so a test can still read the parameters.
        mobileEvents.clear();
        MediationAdManager::LogImpressionRevenue("unit", {.network = "net", .revenue = revenue}, "INTER");
        EXPECT_EQ(mobileEvents.at(0).name, "Ad_Impression_Revenue");
        return namesOf({mobileEvents.begin() + 1, mobileEvents.end()});
    }
};

TEST_F(AdRevenueTest, SmallSumsAddUpAndOneImpressionMayCrossSeveralThresholds) {
    startAnalytics();
    EXPECT_THAT(milestonesOf(0.004), IsEmpty());
    EXPECT_THAT(milestonesOf(0.004), IsEmpty());
    // The sums run 0.004, 0.008, 0.012, and the third passes 0.01. The event carries the whole
    // sum, which then starts again, so the fourth impression sends nothing.
    EXPECT_THAT(milestonesOf(0.004), ElementsAre("Total_Ads_Revenue_001"));
    EXPECT_NEAR(std::stod(mobileEvents.back()["value"]), 0.012, 1e-6);
    EXPECT_THAT(milestonesOf(0.004), IsEmpty());

    // Four impressions made 0.016, so the day now stands at 0.15. The next one lifts it to 0.45,
    // past two thresholds in one step.
    Archive::AddTaichitCPAOnedayAdRevenueCache(0.134f);
    EXPECT_THAT(milestonesOf(0.3),
                ElementsAre("AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top30Percent", "Total_Ads_Revenue_001"));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(AdRevenueTest, ThresholdsWithoutANameSendNothing) {
    // Names belong to thresholds by position. A revenue of 1 passes all three, but only 0.1 has a
    // name to send.
    remoteValues().publish("ltv", R"({"Thresholds": [0.1, 0.2, 0.3], "OneDayTopNames": ["first"]})");
    startAnalytics();
    EXPECT_THAT(milestonesOf(1), ElementsAre("first", "Total_Ads_Revenue_001"));
}

}  // namespace
}  // namespace ironlane
