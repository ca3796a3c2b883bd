/*
 * Keeps the settings in force and replaces them as a whole, from a text given to Load or one
 * fetched over HTTP. Both ways parse a complete record before apply installs it and compares its
 * version with the running game's. CheckInterstitial reads the same settings to decide whether an
 * ad may show.
 */
#include "services/remote/remote_config.h"
#include "framework/names/windows.h"

#include "framework/http_helper.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/device.h"
#include "platform/math/parse_number.h"
#include "platform/sdk/sdk_settings.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"
#include "services/remote/json_record.h"

namespace ironlane {
namespace {

constexpr int fetchTimeout = 100;

// Starts from the defaults, so a key that the text lacks gets its default and not the value that
// was in force before.
RemoteConfig::Config parse(std::string_view text) {
    const JsonRecord record(text);
    RemoteConfig::Config config;
    record.read("version", config.version);
    record.read("interstitialOpenLevel", config.interstitialOpenLevel);
    record.read("interstitialInterval", config.interstitialInterval);
    record.read("abTestId", config.abTestId);
    record.read("removeCNAd", config.removeCNAd);
    record.read("url", config.url);
    record.read("themeId2", config.themeId2);
    return config;
}

/// The digits joined, so "1.3" is older than "1.2.9"; 0 for what is no number.
int versionNumber(std::string version) {
    std::erase(version, '.');
    return parseNumber<int>(version).value_or(0);
}

}  // namespace

// With the running version as the default, a record that names no version compares as equal and
// opens no prompt.
RemoteConfig::Config::Config()
    : version(device().version), url("itms-apps://" + sdkSettings().storeHost + "/cn/app/id{appId}") {}

RemoteConfig::RemoteConfig() : url(sdkSettings().remoteConfigUrl) {}

void RemoteConfig::Load(std::string_view cfg) {
    if (cfg == "{}") return;
    try {
        apply(parse(cfg));
    } catch (const std::exception& error) {
        // Assigned directly and not through apply, since the defaults carry the running version
        // and have nothing to prompt for.
        config = Config();
        Log::error("解析json错误：{}", error.what());
    }
}

void RemoteConfig::LoadFromUrl() {
    const auto onResponse = [this](const std::string& text) {
        try {
            apply(parse(text));
        } catch (const std::exception&) {
            // This source is optional: the record in force stays.
        }
    };
    HttpHelper::Get(url, {}, {this, onResponse}, {}, fetchTimeout);
}

void RemoteConfig::apply(Config record) {
    config = std::move(record);
    if (versionNumber(device().version) < versionNumber(config.version))
        UIManager::Singleton().Open(WinResConfig::VersionUpdateWindow.name, UILayer::Notice, true);
}

void RemoteConfig::CheckInterstitial(std::string_view scene) const {
    // With the default of 7, level 6 stops here and level 7 goes on. The negative case needs its
    // own test, because every level would pass the second one.
    if (config.interstitialOpenLevel < 0 || GameEvents::mapLevel() < config.interstitialOpenLevel) return;
    AdSdkBase* ads = AdSdkManager::Instance();
    // The time is compared as elapsed seconds: with an interval of 60, a value of 59 blocks the ad
    // and 60 allows it. Without an ad manager nothing is shown.
    if (ads && ads->LastAdShowTime() >= config.interstitialInterval) ads->ShowInterstitialWithScene(scene);
}

}  // namespace ironlane
