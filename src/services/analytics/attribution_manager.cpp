/*
 * Brings up the attribution SDK when the component starts, routes the SDK's four callbacks into
 * its log, and passes game events on as text.
 */
#include "services/analytics/attribution_manager.h"

#include "platform/scene/scene_object.h"
#include "platform/sdk/attribution.h"

namespace ironlane {

void AttributionManager::onStart() {
    object().keepAcrossScenes();
    // The handler keeps only the tag's pointer, which stays valid because each tag is a string
    // literal.
    const auto logAs = [this](const char* tag) -> Handler<const std::string&> {
        return {this, [tag](const std::string& data) { global<Attribution>().log(tag, data); }};
    };
    global<Attribution>().initialize(devKey, appid,
                                     {.conversionData = logAs("onConversionDataSuccess"),
                                      .conversionFailure = logAs("onConversionDataFail"),
                                      .appOpenData = logAs("onAppOpenAttribution"),
                                      .appOpenFailure = logAs("onAppOpenAttributionFailure")});
    // Comes after initialize, so that the keys and handlers are in place first.
    global<Attribution>().start();
}

void AttributionManager::LogEvent(std::string_view name, const EventParams& paras) {
    global<Attribution>().sendEvent(name, paras.asText());
}

}  // namespace ironlane
