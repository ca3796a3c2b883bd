/*
 * Feeds hits to HurtNumbers and checks the size and path chosen for each. Its answers depend on
 * the hits before, kept apart for the two sides, so the tests build up a history first.
 */
#include "modes/run/hurt_numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace ironlane {
namespace {

TEST(HurtNumbers, ABurstOfEqualHitsFansOutAtOneSize) {
    HurtNumbers numbers;
    std::set<std::pair<float, float>> paths;
    for (int hit = 0; hit < 15; ++hit) {
        const HurtNumbers::Look look = numbers.next(207, false);
        EXPECT_FLOAT_EQ(look.scale, 1);
        EXPECT_FALSE(look.big);
        EXPECT_LT(look.travel.y, 0) << "every number rises";
        paths.emplace(look.travel.x, look.travel.y);
    }
    // The set drops equal paths, so a size of 15 means that no two numbers of the burst took the
    // same one.
    EXPECT_EQ(paths.size(), 15u);
}

TEST(HurtNumbers, AHitWellAboveTheUsualIsBigOnItsOwnSideOnly) {
    HurtNumbers numbers;
    // This makes 100 usual on one side and 20 on the other. A hit of 40 is then twice the usual
    // for one and 0.4 of it for the other.
    for (int hit = 0; hit < 5; ++hit) {
        numbers.next(100, false);
        numbers.next(20, true);
    }
    // 40 is double the usual hit on the player's car, but small beside those on rivals.
    EXPECT_TRUE(numbers.next(40, true).big);
    const HurtNumbers::Look small = numbers.next(40, false);
    EXPECT_FALSE(small.big);
    EXPECT_LT(small.scale, 1);

    const HurtNumbers::Look huge = numbers.next(100000, false);
    EXPECT_TRUE(huge.big);
    EXPECT_GT(huge.scale, 1);
    EXPECT_LE(huge.scale, 1.6f) << "capped, so that it stays on screen";
    EXPECT_GT(numbers.next(0, false).scale, 0) << "a zero hit is still drawn";
}

}  // namespace
}  // namespace ironlane
