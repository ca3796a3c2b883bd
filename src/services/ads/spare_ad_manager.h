#pragma once

#include "platform/sdk/sdk_settings.h"
#include "services/ads/ad_sdk_base.h"

namespace ironlane {

/// Holds the identifiers of a second ad network, and shows nothing.
class SpareAdManager final : public AdSdkBase {
public:
    std::string AppId = sdkSettings().spareAdAppId;
    std::string app_key = sdkSettings().spareAdAppKey;
    std::string placementId_rewardvideo_android = sdkSettings().spareRewardedUnit;
    std::string placementId_rewardvideo_ios = sdkSettings().spareRewardedUnit;
};

}  // namespace ironlane
