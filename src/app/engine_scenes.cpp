/*
 * Binds the two scene names to builder functions that assemble their objects in code. The splash
 * scene gets the Splash component and a separate object for the services; the launch scene gets
 * only Launch. Game::start defines both before it loads the splash, and Splash later loads the
 * launch scene by its name.
 */
#include "app/engine_scenes.h"

#include "app/dont_destroy.h"
#include "app/launch.h"
#include "app/splash.h"
#include "platform/scene/engine.h"
#include "platform/sdk/sdk_settings.h"
#include "services/ads/mediation_ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_manager.h"
#include "services/analytics/social_sdk_manager.h"
#include "services/store/idfa_helper.h"

namespace ironlane::EngineScene {
namespace {

void addServices() {
    const SdkSettings& settings = sdkSettings();
    auto& services = SceneObject::create("Services");
    // Inactive until the components have their keys.
    services.setActive(false);
    // The launch scene replaces the splash scene. This component keeps the services object, with
    // everything added to it below, alive through that change.
    services.addComponent<DontDestroy>();
    services.addComponent<AnalyticsManager>();
    services.addComponent<SocialSdkManager>();
    services.addComponent<IDFAHelper>();

    auto& attribution = services.addComponent<AttributionManager>();
    attribution.devKey = settings.attributionKey;
    attribution.appid = settings.attributionAppId;

    auto& ads = services.addComponent<MediationAdManager>();
    ads.app_key_android = settings.adAppKey;
    ads.placementId_rewardvideo_android = settings.rewardedUnit;
    ads.placementId_interstitial_android = settings.interstitialUnit;
    ads.placementId_banner_android = settings.bannerUnit;
    services.setActive(true);
}

void buildSplash() {
    SceneObject::create("Splash").addComponent<Splash>();
    addServices();
}

void buildLaunch() {
    SceneObject::create("Launch").addComponent<Launch>();
}

}  // namespace

void defineAll() {
    Engine::defineScene(splash, buildSplash);
    Engine::defineScene(launch, buildLaunch);
}

}  // namespace ironlane::EngineScene
