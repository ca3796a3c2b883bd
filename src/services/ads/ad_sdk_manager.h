#pragma once

#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_base.h"

namespace ironlane::ui {
class Panel;
}

/// Finds the ad adapter, and keeps the icons of ad buttons up to date.
namespace ironlane::AdSdkManager {

/// Null when the scene holds no adapter.
AdSdkBase* Instance();
/// From now on the button's child "adLoader" shows whether a rewarded ad is ready.
void AddHandle(ui::Panel& button);
void SyncAdState(ui::Panel& button, bool canUse);

// Short forms for screens, which also work without an adapter.

/// Ends in exactly one of `success` and `fail`, possibly at once.
void ShowRewarded(std::string_view placement, Action success, Action fail = {});
bool IsRewardedReady();
void ShowNative();
void HideNative();
void ShowFloat(float x, float y);
void HideFloat();

}  // namespace ironlane::AdSdkManager
