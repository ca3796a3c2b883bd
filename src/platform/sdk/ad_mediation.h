#pragma once

#include "platform/math/color.h"
#include "platform/sdk/full_screen_ads.h"

namespace ironlane {

/// A quiet strip along an edge of the screen.
class BannerAd {
public:
    enum class Edge { Bottom, Top };

    /// Hidden at first; it replaces an earlier one.
    void create(const std::string& unitId, Edge edge);
    /// With "adaptive_banner" set to "true" it spans the screen.
    void setExtra(const std::string& unitId, std::string_view key, std::string_view value);
    void setBackground(const std::string& unitId, Color color);
    void setVisible(const std::string& unitId, bool visible);
    bool isVisible() const;

private:
    /// Null for another unit than the one created.
    ui::Panel* stripOf(const std::string& unitId) const;

    std::string unit;
    Ref<ui::Panel> strip;
};

/// Stands in for the service that brokers ads between networks.
class AdMediation final : public Object {
public:
    AdOutcome outcome = AdOutcome::Watch;

    FullScreenAds rewarded{outcome, true, 0.02};
    FullScreenAds interstitials{outcome, false, 0.008};
    BannerAd banner;
    HandlerList<> onStarted;

    void setKey(std::string appKey) { key = std::move(appKey); }
    /// Answers later; without a key, never.
    void start();
    /// In upper case; empty before the start.
    const std::string& countryCode() const { return country; }

private:
    std::string key;
    std::string country;
};

AdMediation& adMediation();

}  // namespace ironlane
