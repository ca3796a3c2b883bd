#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handler.h"

namespace ironlane {

enum class AdBannerPosition { BOTTOM, TOP };

/// What may come of showing a full-screen ad. Any may be absent.
struct AdCallbacks {
    Action success;
    Action fail;
    Action close;
    Action interrupt;  ///< Closed before its reward: this and `close` run, not `success` or `fail`.
    Action click;
};

/// An ad adapter: the operations that a network provides, and on top of them the two calls that screens use.
class AdSdkBase : public Component {
public:
    bool isInit = false;               ///< The ad formats have started.
    bool disableInterstitial = false;  ///< Set ahead of time.
    float adTimeAccumulate = -10;      ///< The ad clock: game seconds since the last successful ad.

    /// Ends in exactly one of `success` and `fail`, possibly at once; an ad closed before its reward ends in `fail`.
    /// The music is silent meanwhile. Nothing shows while the game quits.
    void ShowRewardedVideoWithScene(std::string_view scene, Action success, Action fail = {});
    /// Screens go through `RemoteConfig::CheckInterstitial`, which paces these. Nothing shows while the game quits.
    void ShowInterstitialWithScene(std::string_view scene, Action success = {});
    void ShowBanner() { ShowBanner(placementIdBanner()); }
    void HideBanner() { HideBanner(placementIdBanner()); }
    double LastAdShowTime() const { return adTimeAccumulate; }

    virtual const std::string& placementIdRewardvideo() const { return rewardedUnit; }
    virtual const std::string& placementIdInterstitial() const { return interstitialUnit; }
    virtual const std::string& placementIdBanner() const { return bannerUnit; }

    virtual void Init() {}
    virtual int GetBannerHeight(const std::string& /*placeId*/) const { return 0; }
    virtual void HideBanner(const std::string& /*placeId*/) {}
    virtual void LoadRewardVideo(const std::string& /*placeId*/) {}
    virtual bool IsRewardedVideoAvailable(const std::string& /*placeId*/) const { return false; }
    virtual void LoadBanner(const std::string& /*placeId*/, AdBannerPosition) {}
    virtual void ShowBanner(const std::string& /*placeId*/) {}
    virtual void ShowNative() {}
    virtual void HideNative() {}
    virtual void LoadInterstitial(const std::string& /*placeId*/, const Action& /*onFail*/) {}
    virtual bool IsInterstitialReady(const std::string& /*placeId*/) const { return false; }
    virtual void ShowInterstitial(const std::string& /*placeId*/, const AdCallbacks&) {}
    virtual void ShowRewardedVideo(const std::string& /*placeId*/, const AdCallbacks&) {}
    void onUpdate() override;
    virtual void ShowFloat(float /*x*/, float /*y*/) {}
    virtual void HideFloat() {}

private:
    std::string rewardedUnit;
    std::string interstitialUnit;
    std::string bannerUnit;
};

}  // namespace ironlane
