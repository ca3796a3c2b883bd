/*
 * Exercises code that changes shared drawing state: global render settings, fog for one camera,
 * and the tint and layer of a block's children. The tests put known values in place first, then
 * check both the change and what must stay untouched, such as the earlier settings or a shared
 * material.
 */
#include "framework/fog_enable_for_camera.h"
#include "framework/game_utils.h"
#include "framework/global_render_param.h"
#include "framework/scene_object_extension.h"
#include "support/drawing_test.h"
#include "support/matchers.h"

namespace ironlane {
namespace {

using RenderParam = DrawingTest;

TEST_F(RenderParam, SettingsHoldWhileEnabledAndThenComeBack) {
    // Settings that some other part of the game put in force, which are not the defaults.
    renderSettings().shadows.distance = 77;
    renderSettings().shadows.resolution = ShadowSettings::Resolution::VeryHigh;
    renderSettings().shadows.cascades = 4;
    const RenderSettings before = renderSettings();
    auto& param = SceneObject::create("settings").addComponent<GlobalRenderParam>();
    // The fields are filled in while the component is off, so enabling it afterwards applies them
    // all together.
    param.setEnabled(false);
    param.fogEnd = 42;
    param.skyColor = Colors::red;
    param.ChangeShadowPara = true;
    param.shadowDistance = 30;
    param.shadowCascade2Split = 0;
    param.setEnabled(true);

    // Distance and split come from the fields set above, while quality, projection and resolution
    // are values that the component brings itself. The cascade count stays at 4.
    ShadowSettings expected = before.shadows;
    expected.distance = 30;
    expected.cascade2Split = 0;
    expected.quality = ShadowSettings::Quality::HardOnly;
    expected.projection = ShadowSettings::Projection::CloseFit;
    expected.resolution = ShadowSettings::Resolution::Medium;
    EXPECT_EQ(renderSettings().shadows, expected);
    EXPECT_EQ(renderSettings().fog.end, 42);
    EXPECT_EQ(renderSettings().ambient.sky, Colors::red);

    param.object().destroyNow();
    EXPECT_EQ(renderSettings().fog, before.fog);
    EXPECT_EQ(renderSettings().ambient, before.ambient);
    EXPECT_EQ(renderSettings().shadows, before.shadows);
}

TEST_F(RenderParam, ACameraCanHaveFogWhileItIsOffForOthers) {
    renderSettings().fog = {.enabled = false, .color = Colors::red, .start = 0, .end = 20};
    addSquare({0, 0, 10}, 2, Colors::black);
    camera->object().addComponent<FogEnableForCamera>();
    drawFrame();
    // The square lies 10 away in fog that runs from 0 to 20, so black is mixed half and half with
    // red.
    EXPECT_THAT(seenAt({0, 0, 10}), IsColor(Colors::red / 2.0f));
    EXPECT_FALSE(renderSettings().fog.enabled);
}

TEST_F(RenderParam, ABlockIsMeasuredByItsActiveTerrainTintedWithoutItsSharedMaterialAndLayeredByName) {
    SceneObject& block = SceneObject::create("block");
    // A block without terrain has no farthest point, so the result stays at negative infinity
    // rather than zero.
    EXPECT_EQ(GameUtils::CalcMapBlockLength(block), -std::numeric_limits<float>::infinity());
    const auto shared = std::make_shared<Material>();
    for (const auto& [name, z] : {std::pair("dixing_a", 5.0f), {"a_dixing_b", 45}, {"tree", 70}, {"dixing_off", 90}}) {
        auto& part = addSquare({0, 0, z}, 4, Colors::white);
        part.setMaterial(shared);
        part.object().setName(name);
        part.object().setParent(&block);
        part.object().setActive(z < 90);
    }
    // The terrain centres at 5 and 45 give a length of 40. The tree at 70 fails by name and the
    // part at 90 because it is inactive.
    EXPECT_THAT(GameUtils::CalcMapBlockSize(block), IsNear({4, 4, 40}));

    SceneObjectExtension::SetChildColor(block, blue);
    // Child 3 is the inactive part, so the tint and the layer must reach inactive children too.
    EXPECT_EQ(block.child(3).component<Renderer>()->sharedMaterial()->tint, blue);
    EXPECT_EQ(shared->tint, Colors::white);

    SceneObjectExtension::SetLayer(block, "Obstacle", true);
    // An unknown layer leaves "Obstacle" in force and logs one error, not one for each child.
    SceneObjectExtension::SetLayer(block, "Nowhere", true);
    EXPECT_EQ(block.child(3).layer(), GameUtils::LayerObstacle);
    EXPECT_THAT(Log::takeErrors(), testing::ElementsAre("there is no layer \"Nowhere\""));
}

}  // namespace
}  // namespace ironlane
