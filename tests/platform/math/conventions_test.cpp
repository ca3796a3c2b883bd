/*
 * Pins down the number conventions that the rest of the engine builds on: left-handed axes, Euler
 * angles in degrees, clamped interpolation, saturating conversion, half-open random ranges and
 * locale names. The tests share no state and need no running engine.
 */
#include <climits>
#include <set>

#include "platform/device/device.h"
#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ironlane {
namespace {

TEST(Rotation, FollowsTheLeftHandedConventions) {
    EXPECT_THAT(fromEuler({90, 0, 0}) * Axis::forward, IsNear(Axis::down));
    EXPECT_THAT(fromEuler({0, 90, 0}) * Axis::forward, IsNear(Axis::right));
    // Right turns to up about z, up to forward about x, and forward to right about y; another
    // order would end elsewhere.
    EXPECT_THAT(fromEuler({90, 90, 90}) * Axis::right, IsNear(Axis::right)) << "z, then x, then y";
    EXPECT_THAT(cross(Axis::up, Axis::left), IsNear(Axis::forward));
    EXPECT_NEAR(signedAngle(Axis::forward, Axis::left, Axis::up), -90, 1e-3);
}

TEST(Rotation, EulerAnglesReadBackInAFullCircle) {
    EXPECT_THAT(toEuler(fromEuler({-20, 200, -70})), IsNear({340, 200, 290}));
    // At a pitch of 90 the y and z turns share an axis, so the split is ambiguous; the reading
    // puts it all in y.
    EXPECT_THAT(toEuler(fromEuler({90, 30, 0})), IsNear({90, 30, 0}, 0.05f));
    EXPECT_THAT(toEuler(Quat()), IsNear({}));
}

TEST(Rotation, LooksAlongAnyDirection) {
    // Up and down are parallel to the usual up vector, and opposite directions have a zero cross
    // product, so both need an axis chosen for them.
    for (const Vector3& direction : {Axis::back, Axis::up, Axis::down, normalized({1, 2, -3})}) {
        EXPECT_THAT(lookRotation(direction) * Axis::forward, IsNear(direction));
        EXPECT_THAT(rotationBetween(-direction, direction) * -direction, IsNear(direction));
    }
    EXPECT_THAT(lookRotation(Axis::back) * Axis::up, IsNear(Axis::up));
}

TEST(Numbers, ClampAndSaturate) {
    EXPECT_EQ(lerp(2.0f, 4.0f, 7.0f), 4);
    EXPECT_THAT(slerp(Quat(), fromEuler({0, 90, 0}), 3) * Axis::forward, IsNear(Axis::right));
    // The short way from 350 to 10 is 20 degrees, and the result is not wrapped to 0.
    EXPECT_NEAR(lerpAngle(350, 10, 0.5f), 360, 1e-3);
    EXPECT_EQ(toInt(1e20), INT_MAX);
    EXPECT_EQ(toInt(-1e20), INT_MIN);
    EXPECT_EQ(toInt(-12.9), -12);
}

TEST(RandomGenerator, IntegersExcludeTheUpperBound) {
    RandomGenerator generator(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(generator.range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower bound.
    EXPECT_EQ(generator.range(5, 5), 5);
}

TEST(Locale, NamesTheSystemLanguage) {
    EXPECT_EQ(languageOfLocale("pt_BR.UTF-8"), SystemLanguage::Portuguese);
    EXPECT_EQ(languageOfLocale("zh_TW:en"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(languageOfLocale("zh_CN"), SystemLanguage::ChineseSimplified);
    // The whole language code has to match, or kok would pass for ko, Korean.
    EXPECT_EQ(languageOfLocale("kok_IN"), SystemLanguage::Other);
}

}  // namespace
}  // namespace ironlane
