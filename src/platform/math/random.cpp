/*
 * Runs all calls on one shared generator, so their order decides which numbers each caller gets.
 */
#include "platform/math/random.h"

#include "platform/scene/globals.h"

namespace ironlane {
namespace {

struct GameGenerator : RandomGenerator {
    GameGenerator() = default;
};

}  // namespace

void Random::seed(std::uint64_t value) {
    // Replaces the base part, which holds the sequence, and leaves the shared object in place.
    static_cast<RandomGenerator&>(global<GameGenerator>()) = RandomGenerator(value);
}

int Random::range(int low, int high) {
    return global<GameGenerator>().range(low, high);
}

float Random::range(float low, float high) {
    return global<GameGenerator>().range(low, high);
}

}  // namespace ironlane
