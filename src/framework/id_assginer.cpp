#include "framework/id_assginer.h"

#include <map>
#include <mutex>

#include "platform/scene/globals.h"

namespace ironlane::IdAssginer {
namespace {

constexpr int counterBits = 56;

/// Not a `global`: the first call may come from another thread, and making a `global` there would race with the main
/// thread's own. A new game starts it afresh all the same.
struct Counters {
    std::map<IdType, std::int64_t> mIds;
    unsigned game = globalsGeneration();
};

std::mutex mLock;

Counters& counters() {
    static auto& kept = *new Counters();
    if (kept.game != globalsGeneration()) kept = Counters();
    return kept;
}

}  // namespace

std::int64_t getId(IdType kind) {
    const std::scoped_lock lock(mLock);
    const std::int64_t counter = counters().mIds.try_emplace(kind, Default_ID_Begin).first->second++;
    return static_cast<std::int64_t>(kind) << counterBits | (counter & ((std::int64_t(1) << counterBits) - 1));
}

}  // namespace ironlane::IdAssginer
