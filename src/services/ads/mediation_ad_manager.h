#pragma once

#include "services/ads/ad_sdk_base.h"

namespace ironlane {

struct AdInfo;

/// The game's ad adapter. It starts ads once the mediation SDK and the game are both ready, relays the SDK's
/// notifications to the ad in progress, and loads the next ad after each.
class MediationAdManager final : public AdSdkBase {
public:
    // Set ahead of time, before the object becomes active.
    std::string app_key_android;
    std::string app_key_ios;
    std::string placementId_rewardvideo_android;
    std::string placementId_interstitial_android;
    std::string placementId_banner_android;
    std::string placementId_rewardvideo_ios;
    std::string placementId_interstitial_ios;
    std::string placementId_banner_ios;

    using AdSdkBase::HideBanner;
    using AdSdkBase::ShowBanner;

    const std::string& app_key() const { return app_key_android; }
    const std::string& placementIdRewardvideo() const override { return placementId_rewardvideo_android; }
    const std::string& placementIdInterstitial() const override { return placementId_interstitial_android; }
    const std::string& placementIdBanner() const override { return placementId_banner_android; }

    void Init() override;

    bool IsRewardedVideoAvailable(const std::string& placeId) const override;
    void LoadRewardVideo(const std::string& placeId) override;
    void ShowRewardedVideo(const std::string& placeId, const AdCallbacks& callbacks) override;

    bool IsInterstitialReady(const std::string& placeId) const override;
    void LoadInterstitial(const std::string& placeId, const Action& onFail) override;
    void ShowInterstitial(const std::string& placeId, const AdCallbacks& callbacks) override;

    void LoadBanner(const std::string& placeId, AdBannerPosition pos) override;
    void ShowBanner(const std::string& placeId) override;
    void HideBanner(const std::string& placeId) override;

    /// Reports an impression's revenue, and the milestones that it passes, to the mobile analytics service.
    static void LogImpressionRevenue(const std::string& adUnitId, const AdInfo& info, std::string_view adFormat);

private:
    void onCreate() override;
    void onSdkStarted();
    void onSdkInitCall();
    void listenToRewarded();
    void listenToInterstitials();
    void dropRewardHandlers();
    void dropInterstitialHandlers();

    // Of the rewarded ad in progress.
    Action onRewardClick;
    Action onRewardInterrupt;
    Action onGetReward;
    Action onRewardClose;
    Action onRewardError;

    // Of the interstitial in progress.
    Action onInterstitialClick;
    Action onInterstitialInterrupt;
    Action onInterstitialFail;
    Action onInterstitialSuccess;
    Action onInterstitialClose;

    bool sdkInitCmp = false;         ///< The SDK has started.
    bool logicInitCmp = false;       ///< The game has called `Init`.
    std::string countryCode = "cn";  ///< The player's, in lower case.
};

}  // namespace ironlane
