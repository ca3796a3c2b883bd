/*
 * Keeps a map of values in step with a JSON file and tells listeners which keys changed. The file
 * is read on construction and then by a timer that renews itself, while publishing writes the file
 * and the map together. Readers on other threads get copies made under the lock.
 */
#include "platform/sdk/remote_values.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/scene/globals.h"
#include "platform/sdk/service_loop.h"

namespace ironlane {
namespace {

using Json = nlohmann::json;

constexpr float watchInterval = 1;

// Whole entries are compared, so a changed value turns up on both sides, and the map folds the two
// into one key. From {a:1, b:2} to {a:1, b:3, c:4} the result is b and c; a removed key counts as
// well.
std::vector<std::string> changedKeys(const RemoteValues::Values& before, const RemoteValues::Values& after) {
    RemoteValues::Values changed;
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                  std::inserter(changed, changed.end()));
    std::vector<std::string> keys;
    for (const auto& entry : changed) keys.push_back(entry.first);
    return keys;
}

}  // namespace

RemoteValues::RemoteValues() : file(device().dataDir + "/remote.json") {
    watchFile();
}

std::string RemoteValues::get(const std::string& key, const std::string& fallback) const {
    const std::scoped_lock lock(mutex);
    return values.contains(key) ? values.at(key) : fallback;
}

RemoteValues::Values RemoteValues::all() const {
    const std::scoped_lock lock(mutex);
    return values;
}

bool RemoteValues::publish(const std::string& key, const std::string& text) {
    Values fresh = all();
    fresh[key] = text;
    // Bytes that are not UTF-8 are replaced, as dump would otherwise throw on them.
    const std::string written = Json(fresh).dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    if (!Files::write(file, written)) return false;
    // Remembering the text keeps the next look at the file from taking this write for a change and
    // announcing it again.
    fileText = written;
    replace(std::move(fresh));
    announce({key});
    return true;
}

void RemoteValues::watchFile() {
    // The next look is booked first, so that the early returns below don't end the watch.
    serviceLoop().after(watchInterval, {this, &RemoteValues::watchFile});
    // A missing file counts as an empty object, so deleting it removes all values.
    const std::string text = Files::read(file).value_or("{}");
    // The new text is remembered even when it turns out to be malformed, so one bad edit is logged
    // once and the old values stay.
    if (text == std::exchange(fileText, text)) return;
    const Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object()) return Log::error("{} is no JSON object", file);
    Values fresh;
    for (const auto& [key, value] : parsed.items())
        fresh[key] = value.is_string() ? value.get<std::string>() : value.dump();
    std::vector<std::string> keys = changedKeys(all(), fresh);
    replace(std::move(fresh));
    announce(std::move(keys));
}

void RemoteValues::replace(Values fresh) {
    const std::scoped_lock lock(mutex);
    values = std::move(fresh);
}

void RemoteValues::announce(std::vector<std::string> keys) const {
    if (listeners.empty()) return;
    // The thread gets its own copies of the listeners and keys, and so touches no member.
    serviceLoop().runOnThread([listeners = listeners, keys = std::move(keys)] {
        for (const std::string& key : keys) {
            for (const Listener& listener : listeners) listener(key);
        }
    });
}

RemoteValues& remoteValues() {
    return global<RemoteValues>();
}

}  // namespace ironlane
