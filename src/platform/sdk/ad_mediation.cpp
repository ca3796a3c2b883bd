/*
 * Manages a placeholder banner strip and a mediation start that answers through the service loop.
 * The setters go through `stripOf`, so they do nothing for a unit id other than the last one
 * created. `start` needs the key beforehand, and fills in the country before `onStarted` runs, so
 * handlers can read it.
 */
#include "platform/sdk/ad_mediation.h"

#include <cctype>

#include "platform/device/log.h"
#include "platform/scene/globals.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/sdk/service_loop.h"
#include "platform/sdk/system_panel.h"
#include "platform/ui/graph.h"
#include "platform/ui/screen.h"

namespace ironlane {

void BannerAd::create(const std::string& unitId, Edge edge) {
    if (strip) strip->destroyNow();
    unit = unitId;
    strip = createSystemPanel("BannerAd");
    // Without a panel, `strip` stays null and the later setters do nothing.
    if (!strip) return;
    strip->setVisible(false);
    ui::screen().overlay().insertChild(*strip, 0);
    strip->centreInParent();
    // Serves as both anchor share and alignment: 1 for the bottom, 0 for the top.
    const float side = edge == Edge::Bottom ? 1 : 0;
    strip->setPlacing(1, {.anchor = {.share = side}, .align = side, .size = strip->placing(1).size});
}

void BannerAd::setExtra(const std::string& unitId, std::string_view key, std::string_view value) {
    // Other values are ignored, so "false" doesn't undo an earlier "true".
    if (stripOf(unitId) && key == "adaptive_banner" && value == "true") strip->setPlacing(0, {.size = {.share = 1}});
}

void BannerAd::setBackground(const std::string& unitId, Color color) {
    if (auto* background = stripOf(unitId) ? strip->child<ui::Graph>("background") : nullptr) {
        background->setColor(color);
        ui::screen().hideSceneUnder(*background);
    }
}

void BannerAd::setVisible(const std::string& unitId, bool visible) {
    if (stripOf(unitId)) strip->setVisible(visible);
}

bool BannerAd::isVisible() const {
    return strip && strip->visible();
}

ui::Panel* BannerAd::stripOf(const std::string& unitId) const {
    return unitId == unit ? strip.get() : nullptr;
}

void AdMediation::start() {
    if (key.empty()) return Log::error("ad mediation cannot start without an app key");
    const auto answer = [this] {
        country = sdkSettings().country;
        // The cast matters because `std::toupper` is undefined for negative `char` values.
        for (char& letter : country) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        onStarted();
    };
    serviceLoop().after(0, {this, answer});
}

AdMediation& adMediation() {
    return global<AdMediation>();
}

}  // namespace ironlane
