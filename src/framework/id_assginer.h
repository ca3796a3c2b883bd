#pragma once

#include <cstdint>

/// Hands out ids that are never used twice: the kind in the top 8 bits, that kind's counter below.
namespace ironlane::IdAssginer {

enum class IdType { CoroutineId = 1, ActorId, AsyncHttpId, PropsId, Audio, WWW, CoolDown };

inline constexpr std::int64_t Default_ID_Begin = 100;

/// Safe on any thread.
std::int64_t getId(IdType kind);

}  // namespace ironlane::IdAssginer
