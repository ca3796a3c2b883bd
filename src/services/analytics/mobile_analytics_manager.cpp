/*
 * Runs a start-up chain of dependency check, fetch and activation, in which each step begins from
 * the callback of the one before. Activation copies the remote values into a cache, and typed
 * lookups parse the cached text on demand. Until activation, lookups give their fallbacks and the
 * ad revenue milestones keep their defaults.
 */
#include "services/analytics/mobile_analytics_manager.h"

#include <atomic>

#include <fmt/ranges.h>

#include "framework/utils.h"
#include "platform/device/log.h"
#include "platform/math/parse_number.h"
#include "platform/scene/globals.h"
#include "platform/sdk/mobile_analytics.h"
#include "services/remote/json_record.h"

namespace ironlane::MobileAnalyticsManager {
namespace {

using Completion = MobileAnalytics::Completion;
using FetchStatus = MobileAnalytics::FetchStatus;

struct State {
    std::atomic<bool> isInit = false;  ///< Set on a thread of the service.
    RemoteValues::Values remoteCfgCache;
    LTV ltvCfg;
};

// Starts from the built-in milestones, so a record with only one of the two lists keeps the
// default for the other.
LTV parseLtv(const std::string& text) {
    const JsonRecord record(text);
    LTV ltv;
    record.read("Thresholds", ltv.Thresholds);
    record.read("OneDayTopNames", ltv.OneDayTopNames);
    return ltv;
}

void onActivated() {
    Log::info("Remote data loaded and ready.");
    // Entries are overwritten key by key and the cache is not cleared, so a key that is missing
    // this time keeps its earlier text.
    for (const auto& [key, text] : global<MobileAnalytics>().activeValues()) global<State>().remoteCfgCache[key] = text;
    // Must follow the loop, because this lookup reads the cache that the loop fills. A missing key
    // and an empty text both give an empty string, which leaves the milestones alone.
    const auto ltv = GetRemoteConfigPara<std::string>("ltv", {});
    try {
        // The new milestones are complete before they are assigned, so a fault in the text leaves
        // the former ones whole.
        if (!ltv.empty()) global<State>().ltvCfg = parseLtv(ltv);
    } catch (const std::exception& error) {
        Log::error("ltv config parse fail...{}", error.what());
    }
}

void onFetched(Completion completion) {
    switch (completion) {
    case Completion::Cancelled: Log::info("Fetch canceled."); break;
    case Completion::Faulted: Log::info("Fetch encountered an error."); break;
    case Completion::Done: Log::info("Fetch completed successfully!"); break;
    }
    auto& service = global<MobileAnalytics>();
    // The completion above is only logged; this status decides what follows, and nothing but
    // Success leads to activation.
    switch (service.lastFetchStatus()) {
    case FetchStatus::Success: return service.activate(onActivated);
    case FetchStatus::Throttled: return Log::info("Fetch throttled until {:.0f}", service.throttledUntil());
    case FetchStatus::Error: return Log::info("Fetch failed for unknown reason");
    case FetchStatus::Pending: return Log::info("Latest Fetch call still pending.");
    }
}

// Serves the number types. For bool and std::string the overloads below win, because a
// non-template is preferred when both match equally well.
template <class Number>
Number parse(const std::string& text, Number fallback) {
    return parseNumber<Number>(text).value_or(fallback);
}

// A word other than "true" and "false" gives the fallback, so "1" counts as false when the
// fallback is false.
bool parse(const std::string& text, bool fallback) {
    const std::string word = StringExtension::toLower(text);
    return word == "true" || (word != "false" && fallback);
}

std::string parse(const std::string& text, std::string) {
    return text;
}

}  // namespace

void Init() {
    // After a failed check the flag is still unset, so a later call tries again.
    if (CanUse()) return;
    auto& service = global<MobileAnalytics>();
    service.checkDependencies([&service, &state = global<State>()](int status) {
        if (status != MobileAnalytics::available) {
            return Log::error("Could not resolve all mobile analytics dependencies ({}): status {}",
                              fmt::join(service.unresolvedDependencies, ", "), status);
        }
        // Set before the fetch begins, so events can go out without waiting for the remote values.
        state.isInit = true;
        service.fetch(0, onFetched);
    });
}

bool CanUse() {
    return global<State>().isInit;
}

void LogEvent(std::string_view name, const EventParams& paras) {
    if (CanUse()) global<MobileAnalytics>().logEvent(name, paras);
}

const LTV& ltvCfg() {
    return global<State>().ltvCfg;
}

template <class T>
T GetRemoteConfigPara(const std::string& key, T fallback) {
    const auto& cache = global<State>().remoteCfgCache;
    return cache.contains(key) ? parse(cache.at(key), fallback) : fallback;
}

// The template's body is not in the header, so every type that callers use needs an instantiation
// here; another type would compile for them but not link.
template int GetRemoteConfigPara(const std::string&, int);
template std::int64_t GetRemoteConfigPara(const std::string&, std::int64_t);
template float GetRemoteConfigPara(const std::string&, float);
template std::string GetRemoteConfigPara(const std::string&, std::string);
template bool GetRemoteConfigPara(const std::string&, bool);

}  // namespace ironlane::MobileAnalyticsManager
