/*
 * Reports a rewarded ad as available at any time and answers a show request before the call
 * returns, without waiting for an ad.
 */
#pragma once

#include "services/ads/ad_sdk_base.h"

namespace ironlane {

/// An adapter for development, whose ads succeed at once.
class EditorAdManager final : public AdSdkBase {
public:
    bool IsRewardedVideoAvailable(const std::string&) const override { return true; }
    void ShowRewardedVideo(const std::string&, const AdCallbacks& callbacks) override { succeed(callbacks); }
    void ShowInterstitial(const std::string&, const AdCallbacks& callbacks) override { succeed(callbacks); }

private:
    // Success comes before close, and neither fail nor interrupt ever runs.
    static void succeed(const AdCallbacks& callbacks) {
        callbacks.success();
        callbacks.close();
    }
};

}  // namespace ironlane
