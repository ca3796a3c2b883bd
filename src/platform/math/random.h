#pragma once

#include <cstdint>
#include <iterator>

namespace ironlane {

/// A small generator that gives the same sequence on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state(seed) {}

    /// From `low` up to but not including `high`; equal bounds give that value.
    int range(int low, int high);
    /// From `low` to `high`, both included.
    float range(float low, float high);

private:
    std::uint64_t next();

    std::uint64_t state;
};

/// The one generator of the game's rules. Decoration keeps its own, so that drawing never changes a run.
namespace Random {

void seed(std::uint64_t value);
int range(int low, int high);
float range(float low, float high);

/// A uniformly drawn item of a list that isn't empty.
template <class List>
decltype(auto) pick(List& list) {
    return list[range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
}  // namespace ironlane
