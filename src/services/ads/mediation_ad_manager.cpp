/*
 * Runs rewarded ads, interstitials and the banner through the mediation SDK. Ads start in
 * onSdkInitCall once both the SDK and the game have reported in, in whichever order. A show
 * request stores its callbacks in member handlers, and listeners that are registered once run them
 * as the SDK's notifications arrive. Most handlers are cleared as they run, so a repeated
 * notification does not reach the caller twice. When an ad ends, the next one is loaded.
 */
#include "services/ads/mediation_ad_manager.h"

#include <utility>

#include "framework/object_timers.h"
#include "framework/utils.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/ad_mediation.h"
#include "services/remote/remote_config.h"

namespace ironlane {
namespace {

constexpr float interstitialRetryDelay = 5;

/// Cleared before it runs, because it may well ask for the next ad.
void runOnce(Action& handler) {
    // Clearing after the call instead would wipe a handler that the call itself had just set.
    // Handlers are often empty here, so an empty Action must be callable.
    std::exchange(handler, {})();
}

void listen(FullScreenAds::Notification& notification, const Object* owner, std::function<void()> react) {
    notification.add({owner, [react = std::move(react)](const AdInfo&) { react(); }});
}

}  // namespace

void MediationAdManager::onCreate() {
    object().keepAcrossScenes();
    // The listener is added before the start, so the notification cannot be missed.
    adMediation().onStarted.add({this, &MediationAdManager::onSdkStarted});
    adMediation().setKey(app_key());
    adMediation().start();
}

void MediationAdManager::onSdkStarted() {
    sdkInitCmp = true;
    // Must be set before the call below, which compares it with "cn".
    countryCode = StringExtension::toLower(adMediation().countryCode());
    onSdkInitCall();
}

void MediationAdManager::Init() {
    Log::info("the ad adapter starts");
    logicInitCmp = true;
    // If the SDK is not ready yet, onSdkStarted makes this call later.
    if (sdkInitCmp) onSdkInitCall();
}

void MediationAdManager::onSdkInitCall() {
    // The first test keeps the listeners from being registered twice. When the configuration
    // removes ads for "cn", isInit stays false and so no ad is loaded or shown.
    if (isInit || !logicInitCmp || (RemoteConfig::Singleton().config.removeCNAd && countryCode == "cn")) return;
    // Must precede the loads below, which do nothing while this is false. The listeners likewise
    // come before the loads, so that a first failure is heard.
    isInit = true;
    listenToInterstitials();
    LoadInterstitial(placementIdInterstitial(), {});
    listenToRewarded();
    LoadRewardVideo(placementIdRewardvideo());
    LoadBanner(placementIdBanner(), AdBannerPosition::BOTTOM);
    ShowBanner();
}

bool MediationAdManager::IsRewardedVideoAvailable(const std::string& placeId) const {
    return isInit && adMediation().rewarded.isReady(placeId);
}

void MediationAdManager::LoadRewardVideo(const std::string& placeId) {
    if (isInit && !IsRewardedVideoAvailable(placeId)) adMediation().rewarded.load(placeId);
}

void MediationAdManager::ShowRewardedVideo(const std::string& placeId, const AdCallbacks& callbacks) {
    // A request that comes while another is open fails, and leaves that one its handlers.
    const bool busy = static_cast<bool>(onRewardError);
    // The error handler doubles as the mark of an open request: a show sets it, and the reward, a
    // failure or the close clears it.
    if (busy || !IsRewardedVideoAvailable(placeId)) {
        callbacks.fail();
        callbacks.close();
        // While another ad is open, its own ending takes care of the next load.
        if (!busy) LoadRewardVideo(placeId);
        return;
    }
    // Drops the handlers before the callback, so that a new request made inside it keeps its own.
    // A failure thereby also drops the close handler, and a later hidden notification does
    // nothing. The id is copied because the handler outlives this call.
    const auto ending = [this, placeId](const Action& callback) {
        return [this, placeId, callback] {
            dropRewardHandlers();
            callback();
            LoadRewardVideo(placeId);
        };
    };
    onRewardClick = callbacks.click;
    onRewardInterrupt = callbacks.interrupt;
    onGetReward = callbacks.success;
    // A failed show is not tried again: its caller has heard that it failed, and must not be paid after that.
    onRewardError = {this, ending(callbacks.fail)};
    onRewardClose = {this, ending(callbacks.close)};
    // Comes last, so that every handler is in place when the first notification arrives.
    adMediation().rewarded.show(placeId);
}

void MediationAdManager::listenToRewarded() {
    FullScreenAds& ads = adMediation().rewarded;
    ads.onDisplayed.add({this, [](const AdInfo& ad) { LogImpressionRevenue(ad.unitId, ad, "REWARDED"); }});
    // A failed load also ends the request in progress; with none open, the handler is empty and
    // nothing happens.
    listen(ads.onLoadFailed, this, [this] { runOnce(onRewardError); });
    listen(ads.onDisplayFailed, this, [this] { runOnce(onRewardError); });
    listen(ads.onClicked, this, [this] { runOnce(onRewardClick); });
    listen(ads.onRewarded, this, [this] {
        // Once rewarded, the ad can neither fail nor count as interrupted. Clearing comes before
        // the success call, which may open a new request with handlers of its own.
        onRewardInterrupt = onRewardError = {};
        runOnce(onGetReward);
    });
    listen(ads.onHidden, this, [this] {
        // Closed before its reward (the reward clears this): else the music stays silent and the caller never hears.
        runOnce(onRewardInterrupt);
        // After a reward only this runs; without one, the interrupt handler has run just before.
        runOnce(onRewardClose);
    });
}

void MediationAdManager::dropRewardHandlers() {
    onRewardClick = onRewardInterrupt = onGetReward = onRewardClose = onRewardError = {};
}

bool MediationAdManager::IsInterstitialReady(const std::string& placeId) const {
    return adMediation().interstitials.isReady(placeId);
}

void MediationAdManager::LoadInterstitial(const std::string& placeId, const Action&) {
    if (isInit && !disableInterstitial && !IsInterstitialReady(placeId)) adMediation().interstitials.load(placeId);
}

void MediationAdManager::ShowInterstitial(const std::string& placeId, const AdCallbacks& callbacks) {
    // Before the start no callback runs at all, while disabled interstitials run close alone.
    if (!isInit) return;
    if (disableInterstitial) return callbacks.close();
    // Unlike a rewarded request, a new interstitial replaces the handlers of the one before it.
    dropInterstitialHandlers();
    const Action reload{this, [this, placeId] { LoadInterstitial(placeId, {}); }};
    // Set ahead of the readiness test, so that it also covers the reload when no ad is ready: if
    // that load fails, another follows after interstitialRetryDelay.
    onInterstitialFail = {this, [this, reload, fail = callbacks.fail] {
                              fail();
                              ObjectTimers::delayedCall(this, interstitialRetryDelay, reload);
                          }};
    const auto closeAndReload = [reload, close = callbacks.close] {
        close();
        reload();
    };
    if (!IsInterstitialReady(placeId)) {
        // With no ad ready the caller gets fail and then close, and the close starts a load for
        // the next request.
        callbacks.fail();
        return closeAndReload();
    }
    onInterstitialClick = callbacks.click;
    onInterstitialInterrupt = callbacks.interrupt;
    onInterstitialSuccess = callbacks.success;
    onInterstitialClose = closeAndReload;
    adMediation().interstitials.show(placeId);
}

void MediationAdManager::listenToInterstitials() {
    FullScreenAds& ads = adMediation().interstitials;
    ads.onDisplayed.add({this, [this](const AdInfo& ad) {
                             // An interstitial succeeds as soon as it is displayed, not when it is
                             // closed.
                             runOnce(onInterstitialSuccess);
                             LogImpressionRevenue(ad.unitId, ad, "INTER");
                         }});
    // The failure handler outlasts the show: each failed load runs it again, and so loads again, until a display fails
    // or the next show replaces it.
    listen(ads.onLoadFailed, this, [this] { onInterstitialFail(); });
    listen(ads.onClicked, this, [this] { runOnce(onInterstitialClick); });
    listen(ads.onDisplayFailed, this, [this] { runOnce(onInterstitialFail); });
    listen(ads.onHidden, this, [this] { runOnce(onInterstitialClose); });
}

void MediationAdManager::dropInterstitialHandlers() {
    onInterstitialClick = onInterstitialInterrupt = onInterstitialFail = onInterstitialSuccess = {};
    onInterstitialClose = {};
}

void MediationAdManager::LoadBanner(const std::string&, AdBannerPosition pos) {
    BannerAd& banner = adMediation().banner;
    banner.create(placementIdBanner(), pos == AdBannerPosition::BOTTOM ? BannerAd::Edge::Bottom : BannerAd::Edge::Top);
    banner.setExtra(placementIdBanner(), "adaptive_banner", "true");
    banner.setBackground(placementIdBanner(), Colors::black);
}

void MediationAdManager::ShowBanner(const std::string& placeId) {
    // Only switches visibility, so LoadBanner has to create the banner first.
    adMediation().banner.setVisible(placeId, true);
}

void MediationAdManager::HideBanner(const std::string& placeId) {
    adMediation().banner.setVisible(placeId, false);
}

}  // namespace ironlane
