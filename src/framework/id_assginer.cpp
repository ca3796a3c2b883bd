#include "framework/id_assginer.h"

#include <map>
#include <mutex>

#include "platform/scene/globals.h"

namespace ironlane::IdAssginer {
namespace {

constexpr int counterBits = 56;

struct Counters {
    std::map<IdType, std::int64_t> mIds;
};

std::mutex mLock;

}  // namespace

std::int64_t getId(IdType kind) {
    const std::scoped_lock lock(mLock);
    const std::int64_t counter = global<Counters>().mIds.try_emplace(kind, Default_ID_Begin).first->second++;
    return static_cast<std::int64_t>(kind) << counterBits | (counter & ((std::int64_t(1) << counterBits) - 1));
}

}  // namespace ironlane::IdAssginer
