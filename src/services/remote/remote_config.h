#pragma once

#include <string>

#include "framework/singleton.h"

namespace ironlane {

/// The settings that can change without a new release, and the pacing of interstitial ads that follows from them.
class RemoteConfig final : public SingletonBase<RemoteConfig> {
public:
    /// The keys of its JSON form are the field names.
    struct Config {
        Config();

        std::string version;               ///< The newest release; this one by default.
        int interstitialOpenLevel = 7;     ///< The first level with interstitials; negative for none.
        float interstitialInterval = 60;   ///< Least seconds from one successful ad to an interstitial.
        std::string abTestId = "default";  ///< The player's test group.
        bool removeCNAd = true;            ///< No ads in the country "cn".
        std::string url;                   ///< The game's store page.
        int themeId2 = 1001;               ///< Chooses the order of the themes.
    };

    RemoteConfig();

    Config config;
    std::string url;  ///< Where `LoadFromUrl` finds the record.

    /// "{}" changes nothing; a faulty text is logged and restores the defaults. A newer version opens the prompt.
    void Load(std::string_view cfg);
    /// Any fault leaves the record as it is.
    void LoadFromUrl();
    /// Shows an interstitial for that placement, unless it is too early in the game or too soon after another ad.
    void CheckInterstitial(std::string_view scene) const;

private:
    void apply(Config record);
};

}  // namespace ironlane
