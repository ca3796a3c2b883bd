/*
 * Looks up the ad adapter in the scene, remembers it, and refreshes the registered ad buttons on a
 * timer that starts with the first successful lookup. The short forms all go through Instance, so
 * that without an adapter they do nothing, report no ad as ready, or call fail.
 */
#include "services/ads/ad_sdk_manager.h"

#include <ranges>

#include "framework/object_timers.h"
#include "framework/ui/ui_manager.h"
#include "platform/scene/scene_graph.h"
#include "platform/ui/loader.h"
#include "services/ads/mediation_ad_manager.h"

namespace ironlane::AdSdkManager {
namespace {

// An icon can lag behind the real state of the ad by about this long.
constexpr float refreshInterval = 0.5f;

struct Locator {
    Ref<AdSdkBase> instance;
    std::vector<Ref<ui::Panel>> listenerUIObjs;
};

// The addresses are looked up once, when the icons are first needed, and then reused.
struct Icons {
    std::string adResUrl = UIManager::Singleton().GetItemUrl("Main", "video_oversea");
    std::string loadingResUrl = UIManager::Singleton().GetItemUrl("Main", "AdLoading");
};

bool refreshIcons() {
    const bool canUse = IsRewardedReady();
    auto& buttons = global<Locator>().listenerUIObjs;
    // Buttons that no longer exist must go first, because the loop below dereferences each entry.
    std::erase_if(buttons, [](const Ref<ui::Panel>& button) { return !button; });
    for (const Ref<ui::Panel>& button : buttons | std::views::reverse) SyncAdState(*button, canUse);
    return true;
}

}  // namespace

AdSdkBase* Instance() {
    Ref<AdSdkBase>& instance = global<Locator>().instance;
    // The early return also keeps the refresh timer from being started again on each call. While
    // no adapter is found, every call searches the scene anew.
    if (instance) return instance;
    instance = global<SceneGraph>().find<MediationAdManager>();
    if (instance) ObjectTimers::loopCall(&instance->object(), refreshInterval, refreshIcons, false);
    return instance;
}

void AddHandle(ui::Panel& button) {
    auto& buttons = global<Locator>().listenerUIObjs;
    // Adding a button twice has no effect, so it is updated once per round.
    if (std::ranges::count(buttons, &button, &Ref<ui::Panel>::get) > 0) return;
    // The button starts out as ready without asking the adapter; the next refresh corrects it.
    SyncAdState(button, true);
    buttons.emplace_back(button);
}

void SyncAdState(ui::Panel& button, bool canUse) {
    auto* loader = button.child<ui::Loader>("adLoader");
    if (!loader) return;
    loader->setUrl(canUse ? global<Icons>().adResUrl : global<Icons>().loadingResUrl);
    // The loader may have no content, or content without this controller; then only the address is
    // set.
    if (ui::Controller* icon = loader->content() ? loader->content()->controller("iconCtr") : nullptr)
        icon->setPage("oversea");
}

void ShowRewarded(std::string_view placement, Action success, Action fail) {
    AdSdkBase* ads = Instance();
    ads ? ads->ShowRewardedVideoWithScene(placement, success, fail) : fail();
}

bool IsRewardedReady() {
    const AdSdkBase* ads = Instance();
    return ads && ads->IsRewardedVideoAvailable(ads->placementIdRewardvideo());
}

void ShowNative() {
    if (AdSdkBase* ads = Instance()) ads->ShowNative();
}

void HideNative() {
    if (AdSdkBase* ads = Instance()) ads->HideNative();
}

void ShowFloat(float x, float y) {
    if (AdSdkBase* ads = Instance()) ads->ShowFloat(x, y);
}

void HideFloat() {
    if (AdSdkBase* ads = Instance()) ads->HideFloat();
}

}  // namespace ironlane::AdSdkManager
