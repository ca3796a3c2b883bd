#pragma once

#include <string>

// clang-format off
#define IRONLANE_SDK_SETTINGS(X) \
    X(country) \
    X(adAppKey) X(rewardedUnit) X(interstitialUnit) X(bannerUnit) \
    X(spareAdAppId) X(spareAdAppKey) X(spareRewardedUnit) \
    X(attributionKey) X(attributionAppId) X(socialAppId) \
    X(storeHost) X(remoteConfigUrl) \
    X(privacyPolicyUrl) X(userAgreementUrl) X(thirdPartiesUrl) X(permissionsUrl) X(collectedDataUrl)
// clang-format on

namespace ironlane {

/// The keys, ids and addresses of the outside services; content/services/settings.yaml explains them.
struct SdkSettings {
    static constexpr const char* asset = "services/settings.json";

    SdkSettings();

#define IRONLANE_SETTING_FIELD(name) std::string name;
    IRONLANE_SDK_SETTINGS(IRONLANE_SETTING_FIELD)
#undef IRONLANE_SETTING_FIELD

    /// Calls `visit(name, value)` for each.
    template <class Visit>
    void eachSetting(Visit visit) {
#define IRONLANE_VISIT_SETTING(name) visit(#name, name);
        IRONLANE_SDK_SETTINGS(IRONLANE_VISIT_SETTING)
#undef IRONLANE_VISIT_SETTING
    }
};

SdkSettings& sdkSettings();

}  // namespace ironlane
