#include "services/ads/ad_sdk_base.h"

#include <memory>
#include <utility>

#include "data/archive.h"
#include "framework/res_helper.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

/// Sends the events of one request.
struct Funnel {
    void operator()(const char* event) const { GameEvents::ad(event, placement, type); }

    std::string placement;
    const char* type;
};

/// The rewarded requests that silenced the music and have not yet ended.
struct MusicHolds {
    int count = 0;
};

/// Gives back a request's hold on the music, once; the music returns with the last one.
void releaseMusic(const std::shared_ptr<bool>& holds) {
    if (!std::exchange(*holds, false)) return;
    if (--global<MusicHolds>().count == 0) ResHelper::SetBGMVolume(1);
}

}  // namespace

void AdSdkBase::onUpdate() {
    adTimeAccumulate += Time::delta();
}

void AdSdkBase::ShowRewardedVideoWithScene(std::string_view scene, Action success, Action fail) {
    if (Engine::isQuitting()) return fail();
    const Funnel report{std::string(scene), "rv"};
    report("ad_button_click");
    // Only a request whose ad plays holds the music: a second one that fails in the frame of the first (the adapter
    // is busy) must not bring the music back while the first ad shows.
    const auto holdsMusic = std::make_shared<bool>(IsRewardedVideoAvailable(placementIdRewardvideo()));
    if (*holdsMusic) {
        ++global<MusicHolds>().count;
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
        releaseMusic(holdsMusic);
        success();
    };
    const auto onError = [=] {
        report("ad_fail");
        fail();
        releaseMusic(holdsMusic);
    };
    const auto onInterrupt = [=] {
        releaseMusic(holdsMusic);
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
