#pragma once

#include "platform/sdk/event_params.h"
#include "platform/sdk/remote_values.h"

namespace ironlane {

class ServiceLoop;

/// Stands in for the mobile analytics service, which also serves remote values.
class MobileAnalytics {
public:
    static constexpr int available = 0;  ///< The status of a dependency check that succeeded.
    static constexpr const char* valueParam = "value";
    static constexpr const char* currencyParam = "currency";

    enum class Completion { Done, Cancelled, Faulted };
    enum class FetchStatus { Success, Throttled, Error, Pending };

    MobileAnalytics();

    // What it will answer.
    int dependencyStatus = available;
    std::vector<std::string> unresolvedDependencies{"analytics runtime"};  ///< What a failed check could not resolve.
    FetchStatus nextFetch = FetchStatus::Success;

    /// Answers on a service thread.
    void checkDependencies(std::function<void(int status)> done) const;
    void logEvent(std::string_view name, const EventParams& params) const;

    /// From any thread; answers on the main one. Values fetched less than `cacheExpiry` seconds ago are kept.
    void fetch(double cacheExpiry, std::function<void(Completion)> done);
    FetchStatus lastFetchStatus() const { return lastFetch; }
    /// Seconds since 1970.
    double throttledUntil() const;
    /// Makes the fetched values the active ones.
    void activate(std::function<void()> done);
    const RemoteValues::Values& activeValues() const { return active; }

private:
    Completion completeFetch(double cacheExpiry);

    ServiceLoop& loop;
    FetchStatus lastFetch = FetchStatus::Pending;
    double fetchedAt = 0;  ///< Seconds since 1970.
    RemoteValues::Values fetched;
    RemoteValues::Values active;
};

}  // namespace ironlane
