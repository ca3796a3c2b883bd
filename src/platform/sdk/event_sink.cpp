/*
 * Writes each event as a line of JSON to its sink's file, then tells the listeners. `append` moves
 * a full file aside before it writes.
 */
#include "platform/sdk/event_sink.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/wall_clock.h"
#include "platform/scene/globals.h"

namespace ironlane {

void EventSink::record(std::string_view event, const EventParams& params) {
    using Json = nlohmann::ordered_json;
    // Thrown before anything is written, so listeners don't hear of the event either.
    if (failing) throw std::runtime_error("the " + name + " analytics service is down");
    Json line{{"time", static_cast<std::int64_t>(WallClock::now())}, {"name", event}, {"params", Json::object()}};
    for (const EventParam& param : params)
        std::visit([&](const auto& value) { line["params"][param.name] = value; }, param.value);
    // Invalid UTF-8 is replaced; by default `dump` would throw on it.
    append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    onEvent(event, params);
}

void EventSink::append(const std::string& line) const {
    const std::string folder = device().dataDir + "/analytics/";
    const std::string file = folder + name + ".jsonl";
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    if (missing) {
        // The limit is 262,144 bytes: with 262,100 in the file, a line of 100 starts a new one,
        // while a line of 44 still fits.
        Files::makeFolders(folder);
    } else if (size + line.size() > fileLimit) {
        std::rename(file.c_str(), (folder + name + ".old.jsonl").c_str());
    }
    std::ofstream(file, std::ios::app) << line;
}

EventSinks& eventSinks() {
    return global<EventSinks>();
}

}  // namespace ironlane
