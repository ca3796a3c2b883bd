#include "services/ads/ad_sdk_base.h"

#include "data/archive.h"
#include "framework/res_helper.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_time.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

/// Sends the events of one request.
struct Funnel {
    void operator()(const char* event) const { GameEvents::ad(event, placement, type); }

    std::string placement;
    const char* type;
};

}  // namespace

void AdSdkBase::onUpdate() {
    adTimeAccumulate += Time::delta();
}

void AdSdkBase::ShowRewardedVideoWithScene(std::string_view scene, Action success, Action fail) {
    if (Engine::isQuitting()) return fail();
    const Funnel report{std::string(scene), "rv"};
    report("ad_button_click");
    if (IsRewardedVideoAvailable(placementIdRewardvideo())) {
        ResHelper::SetBGMVolume(0);
        report("ad_play");
    }
    const auto onSuccess = [=, this] {
        report("ad_success");
        Archive::AddDayAdCount();
        Archive::AddTotalAdCount();
        Archive::AddTotalRewardAndInterstitialAdCount();
        adTimeAccumulate = 0;
        // The tune that was playing comes back now, not only when the next one starts.
        ResHelper::SetBGMVolume(1);
        success();
    };
    const auto onError = [=] {
        report("ad_fail");
        fail();
        ResHelper::SetBGMVolume(1);
    };
    const auto onInterrupt = [=] {
        ResHelper::SetBGMVolume(1);
        report("ad_interrupt");
        // A failure, or a window that waits for the ad (the fail window's countdown) waits for ever.
        fail();
    };
    ShowRewardedVideo(placementIdRewardvideo(),
                      {.success = {this, onSuccess}, .fail = onError, .interrupt = onInterrupt, .click = [=] {
                           report("ad_click");
                       }});
}

void AdSdkBase::ShowInterstitialWithScene(std::string_view scene, Action success) {
    if (Engine::isQuitting()) return;
    const Funnel report{std::string(scene), "inter"};
    report("ad_button_click");
    if (IsInterstitialReady(placementIdInterstitial())) report("ad_play");
    const auto onSuccess = [=, this] {
        report("ad_success");
        adTimeAccumulate = 0;
        success();
        Archive::AddTotalRewardAndInterstitialAdCount();
    };
    ShowInterstitial(placementIdInterstitial(), {.success = {this, onSuccess},
                                                 .fail = [=] { report("ad_fail"); },
                                                 .interrupt = [=] { report("ad_interrupt"); },
                                                 .click = [=] { report("ad_click"); }});
}

}  // namespace ironlane
