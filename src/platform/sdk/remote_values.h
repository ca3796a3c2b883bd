#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platform/scene/handler.h"

namespace ironlane {

/// Stands in for the servers of remote configuration: the object in "remote.json" in the data folder, looked at once a
/// second. A value that isn't a string counts as its JSON text.
class RemoteValues final : public Object {
public:
    using Values = std::map<std::string, std::string>;
    using Listener = std::function<void(const std::string& key)>;

    RemoteValues();

    /// These two work on any thread.
    std::string get(const std::string& key, const std::string& fallback) const;
    Values all() const;

    /// It is told of every key that changes, on a service thread.
    void addListener(Listener listener) { listeners.push_back(std::move(listener)); }
    /// Writes one value into the file, and announces it at once, changed or not.
    bool publish(const std::string& key, const std::string& text);

private:
    void watchFile();
    void replace(Values fresh);
    void announce(std::vector<std::string> keys) const;

    std::string file;
    std::string fileText;      ///< As last read or written.
    mutable std::mutex mutex;  ///< Guards `values`.
    Values values;
    std::vector<Listener> listeners;
};

RemoteValues& remoteValues();

}  // namespace ironlane
