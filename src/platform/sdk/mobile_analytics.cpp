/*
 * Answers dependency checks and fetches from results set beforehand in public fields. A fetch sets
 * a copy of the remote values aside, and activating makes that copy the active one; both steps run
 * on the main thread through the service loop's queue.
 */
#include "platform/sdk/mobile_analytics.h"

#include "platform/device/wall_clock.h"
#include "platform/sdk/event_sink.h"
#include "platform/sdk/service_loop.h"

namespace ironlane {
namespace {

constexpr double throttleSeconds = 3600;

}  // namespace

MobileAnalytics::MobileAnalytics() : loop(serviceLoop()) {}

void MobileAnalytics::checkDependencies(std::function<void(int)> done) const {
    // The status is copied at the call, so the thread never reads the field.
    loop.runOnThread([done = std::move(done), status = dependencyStatus] { done(status); });
}

void MobileAnalytics::logEvent(std::string_view name, const EventParams& params) const {
    eventSinks().mobile.record(name, params);
}

void MobileAnalytics::fetch(double cacheExpiry, std::function<void(Completion)> done) {
    loop.post([this, cacheExpiry, done = std::move(done)] { done(completeFetch(cacheExpiry)); });
}

MobileAnalytics::Completion MobileAnalytics::completeFetch(double cacheExpiry) {
    // After a success at 1000 with an expiry of 60, a call at 1059 keeps the values and one at
    // 1060 fetches again.
    if (lastFetch == FetchStatus::Success && WallClock::now() < fetchedAt + cacheExpiry) return Completion::Done;
    lastFetch = nextFetch;
    // A failed try moves this time too, and throttledUntil counts from it.
    fetchedAt = WallClock::now();
    if (lastFetch == FetchStatus::Pending) return Completion::Cancelled;
    if (lastFetch != FetchStatus::Success) return Completion::Faulted;
    fetched = remoteValues().all();
    return Completion::Done;
}

double MobileAnalytics::throttledUntil() const {
    return fetchedAt + throttleSeconds;
}

void MobileAnalytics::activate(std::function<void()> done) {
    loop.post([this, done = std::move(done)] {
        active = fetched;
        done();
    });
}

}  // namespace ironlane
