/*
 * Fills each setting from the JSON asset of the same name.
 */
#include "platform/sdk/sdk_settings.h"

#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/scene/globals.h"

namespace ironlane {

SdkSettings::SdkSettings() {
    const auto file = nlohmann::json::parse(Assets::read(asset).value_or(""), nullptr, false);
    eachSetting([&](const char* name, std::string& value) {
        // A missing or malformed asset parses to a discarded value, which contains nothing, so
        // each setting is logged and stays empty.
        if (!file.contains(name) || !file[name].is_string()) return Log::error("{} lacks \"{}\"", asset, name);
        value = file[name];
    });
}

SdkSettings& sdkSettings() {
    return global<SdkSettings>();
}

}  // namespace ironlane
