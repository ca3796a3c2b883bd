/*
 * Tests two effects by their output: the ribbon mesh left by a swinging blade, and the picture
 * seen in a reflecting floor. The trail is fed by moving the car and arm one frame at a time, and
 * its mesh is read from an object under the car. The reflection is judged by the colours in a
 * drawn frame.
 */
#include <nlohmann/json.hpp>

#include "battle/effects/plane_reflection.h"
#include "battle/effects/weapon_trail.h"
#include "platform/scene/fields.h"
#include "support/drawing_test.h"
#include "support/matchers.h"

namespace ironlane {
namespace {

/// A blade from 1 m to 2 m out on an arm that swings about a moving car's z axis.
class BladeTrail : public EngineTest {
protected:
    BladeTrail() {
        blade.setLocalPosition(Axis::up);
        SceneObject::create("tip", &blade).setLocalPosition(Axis::up);
        // The base is the blade itself, and the tip is its child one metre further out.
        const Json values{{"_base", "."}, {"_tip", "tip"}, {"_lifeTime", 0.2}};
        trail.loadFields(Fields(values, blade, car));
        trail.root = car;
    }

    // Each frame moves the car 1 m and turns the arm by 20 degrees, so nine frames make a half
    // turn and leave the tip pointing straight down at y = -2.
    void swing(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            car.setPosition(car.position() + Axis::forward);
            arm.setLocalRotation(arm.localRotation() * aroundAxis(20, Axis::forward));
            runFrames();
        }
    }

    const MeshData& ribbon() const { return car.find("Trail")->component<MeshRenderer>()->mesh->data(); }

    SceneObject& car = SceneObject::create("car");
    SceneObject& arm = SceneObject::create("arm", &car);
    SceneObject& blade = SceneObject::create("trail", &arm);
    WeaponTrail& trail = blade.addComponent<WeaponTrail>();
};

TEST_F(BladeTrail, FollowsTheSwingSmoothlyInTheCarsSpace) {
    swing(9);
    const auto& vertices = ribbon().vertices;
    // These are 72 vertices in 36 pairs, with two triangles between neighbouring pairs: 35 * 6 =
    // 210 indices. Even vertices lie 1 m from the axis and odd ones 2 m.
    ASSERT_EQ(vertices.size(), 2u * (1 + 7 * 5));
    EXPECT_EQ(ribbon().indices.size(), 3 * (vertices.size() - 2));
    for (std::size_t index = 0; index < vertices.size(); ++index)
        EXPECT_NEAR(length(vertices[index].position), 1 + index % 2, 0.04) << index;
    EXPECT_THAT(vertices.back().position, IsNear({0, -2, 0}));
    EXPECT_LT(vertices.front().color.a, 0.5f);
    EXPECT_GT(vertices.back().color.a, 0.95f);
}

TEST_F(BladeTrail, StopsWithItsClockAndGoesWithItsBlade) {
    trail.setEmitTime(0.5f);
    swing(29);
    EXPECT_FALSE(ribbon().indices.empty());
    swing(15);
    EXPECT_TRUE(ribbon().indices.empty());

    // The ribbon's object hangs under the car, not the blade, so hiding or destroying the blade
    // has to be passed on to it.
    blade.setActive(false);
    EXPECT_FALSE(car.find("Trail")->isActive());
    blade.destroy();
    runFrames(2);
    EXPECT_EQ(car.find("Trail"), nullptr);
}

using Reflection = DrawingTest;

TEST_F(Reflection, ShowsWhatIsAboveTheSurfaceAndNothingBelowIt) {
    SceneObject& floor = SceneObject::create("floor");
    floor.setPosition({0, -2, 0});
    MeshData plane;
    plane.addQuad({{-9, 0, 1}}, {{-9, 0, 40}}, {{9, 0, 40}}, {{9, 0, 1}});
    auto& surface = floor.addComponent<MeshRenderer>();
    surface.mesh = std::make_shared<Mesh>(plane);
    surface.material().reflectivity = 1;
    auto& mirror = SceneObject::create("mirror").addComponent<Camera>();
    mirror.background = blue;
    floor.addComponent<PlaneReflection>().reflectCamera = mirror;
    // The floor is at y = -2, so the red square at 0 is mirrored at -4. The green one at -2.4
    // would appear at -1.6, where only the mirror's blue background may show.
    addSquare({2, 0, 10}, 1, Colors::red);
    addSquare({0, -2.4f, 4}, 0.7f, Colors::green);

    drawFrame();
    EXPECT_FALSE(mirror.enabled());
    EXPECT_THAT(seenAt({2, 0, 10}), IsColor(Colors::red));
    EXPECT_THAT(seenAt({2, -4, 10}), IsColor(Colors::red));
    EXPECT_THAT(seenAt({0, -1.6f, 4}), IsColor(blue)) << "the sunken square was mirrored upward";
}

}  // namespace
}  // namespace ironlane
