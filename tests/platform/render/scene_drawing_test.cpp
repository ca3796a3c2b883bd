/*
 * Renders small scenes and checks the colour of chosen pixels or the counters of draws and
 * triangles. A test places squares, lines, text or particles before the camera, calls drawFrame,
 * and then looks either at a world point through seenAt or at a pixel of picture, whose rows count
 * from the top. Render settings, shader globals and covered rows are set outside the scene's
 * objects and affect whatever is drawn afterwards. Expected colours are mostly pure ones, so that
 * a wrong blend, order or cull stands out.
 */
#include "platform/render/scene_drawing.h"

#include <numeric>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/device/device.h"
#include "platform/render/contact_shadow.h"
#include "platform/render/display.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/shader_globals.h"
#include "platform/render/text_renderer.h"
#include "platform/render/world_bend.h"
#include "support/drawing_test.h"

namespace ironlane {
namespace {

using Colors::black, Colors::green, Colors::red, Colors::white;
using testing::Not;

class SceneDrawing : public DrawingTest {
protected:
    /// A white floor at y = 0 under a camera that looks down at it.
    void lookDownAtFloor() {
        // A square shows its front to a camera that looks along z, so the same pitch of 90 degrees
        // turns its face up and the camera down. The top of the picture is then towards +z.
        addSquare({}, 30, white).object().setEulerAngles({90, 0, 0});
        camera->object().setPosition({0, 10, 0});
        camera->object().setEulerAngles({90, 0, 0});
    }
};

TEST_F(SceneDrawing, APointLandsWhereTheBendFormulaPutsIt) {
    renderSettings().fog.enabled = false;
    camera->object().setPosition({0, 0, 500});
    const Vector3 curve{0.4f, -6, 0.15f};
    ShaderGlobals::setNumber(ShaderGlobals::curveX, curve.x);
    ShaderGlobals::setNumber(ShaderGlobals::curveY, curve.y);
    ShaderGlobals::setNumber(ShaderGlobals::curveZ, curve.z);
    // The last is outside the frustum until it is bent.
    const Vector3 points[]{{3, 4, 530}, {-8, 15, 600}, {-62, 50, 660}};
    // The size grows with the distance from the camera, so each square covers about the same area
    // of the picture: 0.5 at a distance of 30 and 2.67 at 160.
    for (const Vector3& point : points) addSquare(point, (point.z - 500) / 60, red);
    drawFrame();
    // The bend happens while drawing, so seenAt is given the bent position. Culling has to allow
    // for it as well, or the last square would be dropped.
    for (const Vector3& point : points) EXPECT_THAT(seenAt(bendPoint(point, curve, 500)), IsColor(red));
    EXPECT_THAT(seenAt(points[1]), IsColor(black));

    // Only the main camera bends the world; for another one the square is back at its plain
    // position.
    camera->isMain = false;
    drawFrame();
    EXPECT_THAT(seenAt(points[1]), IsColor(red));
}

TEST_F(SceneDrawing, SmallMeshesShareADrawAndHiddenOnesCostNothing) {
    // Seven squares make 14 triangles, and their different tints do not split the draw.
    for (float x = -3; x <= 3; ++x) addSquare({x, 0, 10}, 0.8f, x < 0 ? red : green);
    // Each of these five is left out for its own reason: behind the camera, beside the view,
    // beyond the end of the fog, inactive, or on a layer that the camera does not show. A triangle
    // count above 14 means that one slipped through.
    addSquare({0, 0, -10}, 1, white);
    addSquare({40, 0, 10}, 1, white);
    addSquare({0, 0, renderSettings().fog.end + 1}, 1, white);
    addSquare({0, 2, 10}, 1, white).object().setActive(false);
    addSquare({0, 2, 10}, 1, white).object().setLayer(5);
    camera->visibleLayers = ~layerBit(5);
    drawFrame();
    EXPECT_EQ(Display::counters().draws, 1);
    EXPECT_EQ(Display::counters().triangles, 14);
    EXPECT_THAT(seenAt({-3, 0, 10}), IsColor(red));
    EXPECT_THAT(seenAt({3, 0, 10}), IsColor(green));
}

TEST_F(SceneDrawing, TheSoftwareDriverIsHandedAMergedDrawInShares) {
    // 40 small grids of 600 triangles each, of which 16 fit into a share of 10000.
    MeshData grid;
    for (int row = 0; row < 15; ++row) {
        for (int column = 0; column < 20; ++column) {
            const auto corner = [&](int x, int y) { return Vertex{.position = {x * 0.01f, y * 0.01f, 0}}; };
            grid.addQuad(corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                         corner(column + 1, row));
        }
    }
    const auto mesh = std::make_shared<Mesh>(std::move(grid));
    for (int index = 0; index < 40; ++index) {
        auto& renderer = SceneObject::create("grid").addComponent<MeshRenderer>();
        renderer.object().setPosition({index * 0.1f - 2, 0, 10});
        renderer.mesh = mesh;
        renderer.material() = {.tint = white, .lit = false};
    }
    drawFrame();
    EXPECT_EQ(Display::counters().triangles, 40 * 600);
    // 16 grids make 9600 triangles and a 17th would pass 10000, so the 40 are handed over as 16,
    // 16 and 8. Other drivers take them all at once.
    EXPECT_EQ(Display::counters().draws, Display::isSoftwareDriver() ? 3 : 1);
}

TEST_F(SceneDrawing, BackFacesAreCulledButAMirroredScaleKeepsTheFront) {
    addSquare({-2, 0, 10}, 1, red).object().setEulerAngles({0, 180, 0});
    // A negative scale reverses the winding of the triangles, so the culled side has to be swapped
    // or the front would vanish.
    addSquare({0, 0, 10}, 1, red).object().setLocalScale({-1, 1, 1});
    auto& big = addSquare({2, 0, 10}, 1, red);
    MeshData padded = big.mesh->data();
    // The added vertices are used by no triangle. They only make the mesh large, so that the
    // mirrored scale is checked for a big mesh as well as for a small one.
    padded.vertices.resize(5000);
    big.mesh = std::make_shared<Mesh>(padded);
    big.object().setLocalScale({-1, 1, 1});
    drawFrame();
    EXPECT_THAT(seenAt({-2, 0, 10}), IsColor(black));
    EXPECT_THAT(seenAt({0, 0, 10}), IsColor(red));
    EXPECT_THAT(seenAt({2, 0, 10}), IsColor(red));
}

TEST_F(SceneDrawing, SeeThroughThingsBlendFromFarToNear) {
    // The squares are added in an order that would blend wrongly. From far to near, blue plus
    // green gives (0, 1, 1), and half red over that gives (0.5, 0.5, 0.5). The white one lies
    // behind the solid blue and must not show, though it is drawn later than solids.
    addSquare({0, 0, 5}, 1, {1, 0, 0, 0.5f}).material().blend = Material::Blend::Alpha;
    addSquare({0, 0, 8}, 1, green).material().blend = Material::Blend::Additive;
    addSquare({0, 0, 9}, 1, blue);
    addSquare({0, 0, 12}, 1, white).material().blend = Material::Blend::Alpha;
    drawFrame();
    EXPECT_THAT(seenAt({0, 0, 5}), IsColor(Colors::grey));
}

TEST_F(SceneDrawing, EachKindOfFogThickensWithDistance) {
    addSquare({0, 0, 50}, 10, black);
    // At a distance of 50 the linear share is (50 - 25) / (125 - 25) = 0.25. The exponential modes
    // use 50 * 0.03 = 1.5 and its square, 2.25. On a black square the picture shows the fog's
    // share alone.
    const std::pair<FogMode, float> cases[]{{FogMode::None, 0},
                                            {FogMode::Linear, 0.25f},
                                            {FogMode::Exponential, 1 - std::exp(-1.5f)},
                                            {FogMode::ExponentialSquared, 1 - std::exp(-2.25f)}};
    for (const auto& [mode, share] : cases) {
        renderSettings().fog = {.mode = mode, .color = red, .density = 0.03f, .start = 25, .end = 125};
        drawFrame();
        EXPECT_THAT(seenAt({0, 0, 50}), IsColor(red * share));
    }
}

TEST_F(SceneDrawing, CamerasFillTheirViewportOrTheirTexture) {
    // The viewport is the upper half of the screen, so the lower half stays black instead of
    // taking the camera's blue.
    camera->viewport = {0, 0.5f, 1, 0.5f};
    camera->background = blue;
    auto& second = SceneObject::create("second").addComponent<Camera>();
    second.object().setPosition({1000, 0, 0});
    second.target = std::make_shared<RenderTexture>(32, 32);
    second.background = Colors::clear;
    // This square spans y = 1 to 5, which fills only the upper part of the second camera's view.
    // The texture is therefore red above and clear below, which shows whether it is the right way
    // up.
    addSquare({1000, 3, 10}, 4, red);
    // The second camera is made after the main one, yet its texture has to be filled by the time
    // this square samples it.
    addSquare({0, 0, 10}, 8, white).material().texture = second.target;
    drawFrame();

    EXPECT_THAT(picture.at(2, 2), IsColor(blue));
    EXPECT_THAT(picture.at(2, 298), IsColor(black));
    EXPECT_THAT(seenAt({0, 2, 10}), IsColor(red));
    EXPECT_THAT(seenAt({0, -2, 10}), Not(IsColor(red)));
    EXPECT_EQ(second.target->read().at(16, 8), red);
    EXPECT_EQ(second.target->read().at(16, 24).a, 0);
}

TEST_F(SceneDrawing, RowsThatTheInterfaceCoversAreLeftOutOfTheScreenButNotOfATexture) {
    camera->background = blue;
    auto& second = SceneObject::create("second").addComponent<Camera>();
    second.object().setPosition({1000, 0, 0});
    second.target = std::make_shared<RenderTexture>(32, 32);
    addSquare({0, 0, 10}, 100, white);
    addSquare({1000, 0, 10}, 100, red);
    // 10 rows at the top and 40 at the bottom of 320 are covered, so the scene is drawn in rows 10
    // to 279 and the rest keeps the background. A texture has no interface over it and is filled
    // completely.
    setCoveredRows(10, 40);
    drawFrame();

    for (const int row : {0, 9, 280, 319}) EXPECT_THAT(picture.at(90, row), IsColor(blue)) << row;
    for (const int row : {10, 160, 279}) EXPECT_THAT(picture.at(90, row), IsColor(white)) << row;
    EXPECT_EQ(second.target->read().at(16, 0), red);
    EXPECT_EQ(second.target->read().at(16, 31), red);

    setCoveredRows(0, 0);
    drawFrame();
    EXPECT_THAT(picture.at(90, 319), IsColor(white));
}

TEST_F(SceneDrawing, TheShadowMapDarkensLitGround) {
    lookDownAtFloor();
    // The floor is the only thing with a renderer so far, so it is the front one.
    Renderer::all().front()->material().lit = true;
    Image map(4, 1);
    for (int x = 0; x < 4; ++x) map.set(x, 0, x < 2 ? black : white);
    ShaderGlobals::setTexture(ShaderGlobals::shadowMap, std::make_shared<Texture>(map));
    // The map spans x = -4 to 4 around the origin. The point at -2 falls between its two black
    // texels and the one at 2 between its two white ones, so filtering cannot mix the colours.
    ShaderGlobals::setNumber(ShaderGlobals::shadowMapWidth, 8);
    ShaderGlobals::setNumber(ShaderGlobals::shadowMapHeight, 100);
    drawFrame();
    EXPECT_THAT(seenAt({-2, 0, 0}), IsColor(black));
    EXPECT_THAT(seenAt({2, 0, 0}), IsColor(white));
}

TEST_F(SceneDrawing, AContactShadowStaysOnTheFloorAndFadesAsItsCasterRises) {
    lookDownAtFloor();
    SceneObject& caster = SceneObject::create("caster", &SceneObject::create("level"));
    caster.addComponent<ContactShadow>();
    drawFrame();
    const float touching = seenAt({}).r;
    EXPECT_LT(touching, 0.6f);
    EXPECT_THAT(seenAt({3, 0, 0}), IsColor(white));
    // The caster is now above the camera and out of its sight, but its shadow remains on the
    // floor. It must be clearly paler than at contact without being gone.
    caster.setPosition({0, 11, 0});
    drawFrame();
    EXPECT_THAT(seenAt({}).r, testing::AllOf(testing::Gt(touching + 0.2f), testing::Lt(0.97f)));
}

TEST_F(SceneDrawing, LinesFollowTheirPointsAndTextReadsTheSameFromBehind) {
    lookDownAtFloor();
    auto& line = SceneObject::create("line").addComponent<LineRenderer>();
    line.points = {{2, 0.1f, -4}, {2, 0.1f, 0}, {2, 0.1f, 4}};
    // Two colours are spread over three points, so the middle point gets half of each.
    line.colors = {red, blue};
    line.flat = true;
    auto& label = SceneObject::create("label").addComponent<TextRenderer>();
    label.text = "7";
    label.size = 3;
    label.object().setPosition({-1, 1, 0});
    label.object().setEulerAngles({90, 0, 0});
    drawFrame();
    EXPECT_THAT(seenAt({2, 0.1f, 0}), IsColor(Color(0.5f, 0, 0.5f, 1)));

    const Image fromFront = picture;
    // The half turn is on the right and so acts first, about the label's own axis. The text is
    // then seen from behind, where plain geometry would be mirrored or culled.
    label.object().setRotation(fromEuler({90, 0, 0}) * fromEuler({0, 180, 0}));
    drawFrame();
    const auto differences = [&] {
        // This counts colour channels that differ by more than 32, which ignores small rounding
        // differences.
        return std::inner_product(picture.pixels.begin(), picture.pixels.end(), fromFront.pixels.begin(), 0,
                                  std::plus(), [](int one, int other) { return std::abs(one - other) > 32; });
    };
    EXPECT_EQ(differences(), 0);
    label.text = "1";
    drawFrame();
    // Another digit must change the picture, which proves that the label was visible and that the
    // zero above means something.
    EXPECT_GT(differences(), 100);
}

TEST_F(SceneDrawing, ParticlesStayInTheirSimulationSpace) {
    SceneObject& space = SceneObject::create("space");
    SceneObject& emitter = SceneObject::create("emitter");
    emitter.setPosition({0, 0, 10});
    auto& system = emitter.addComponent<ParticleSystem>();
    system.style = {.burst = 1, .sprite = Sprite::Disc, .palette = {red}};
    runFrames();
    // The particle is already born, and it follows the emitter because its position is kept in the
    // emitter's space.
    emitter.setPosition({2, 0, 10});
    drawFrame();
    EXPECT_THAT(seenAt({2, 0, 10}), IsColor(red));

    // The switch has to convert the particle at once: it keeps its place at (2, 0, 10) and from
    // then on follows the new space, not the emitter. Raising that space by 3 lifts it to (2, 3,
    // 10).
    system.setCustomSpace(space);
    emitter.setPosition({-2, 0, 10});
    space.setPosition({0, 3, 0});
    drawFrame();
    EXPECT_THAT(seenAt({2, 3, 10}), IsColor(red));
    // Losing the space must leave the particle where it was last seen.
    space.destroyNow();
    drawFrame();
    EXPECT_THAT(seenAt({2, 3, 10}), IsColor(red));
}

TEST_F(SceneDrawing, ASubtreeHiddenFromCamerasIsDrawnOverTheScene) {
    addSquare({0, 0, 1}, 9, blue);
    SceneObject& model = addSquare({0, 0, 0.9f}, 1, red).object();
    hideFromCameras(model);
    drawFrame();
    EXPECT_THAT(picture.at(100, 150), IsColor(blue));
    // The depth range from -9 to 1 takes in the model at 0.9. The picture is captured anew below
    // because the stored one was taken before this call.
    drawSubtree(model, glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, -9.0f, 1.0f));
    EXPECT_THAT(Display::capture().at(100, 150), IsColor(red));
}

TEST_F(SceneDrawing, MeshesAndTexturesOutliveTheirDisplay) {
    const auto texture = std::make_shared<Texture>(Image(1, 2));
    Image texel(1, 1);
    for (const Color& color : {red, green}) {
        texel.set(0, 0, color);
        addSquare({0, 0, 5}, 4, white).material().texture = texture;
        // This first frame makes the display take up the texture, so the update that follows has
        // to reach a copy already in use.
        drawFrame();
        texture->update(0, 1, texel);
        drawFrame();
        // The point is at v = 3.5 / 4 = 0.875, above the centre of the upper row, so it shows the
        // updated texel unmixed.
        EXPECT_THAT(seenAt({0, 1.5f, 5}), IsColor(color));
        // The texture lives on in this test while the display goes, so the second round has to
        // hand it to a new display. The scene is lost as well, hence setUpStage.
        restartEngine();
        EXPECT_FALSE(Display::isOpen());
        setUpStage();
    }
}

TEST_F(SceneDrawing, AWindowOfAnotherShapeShowsTheScreenInItsMiddleOverABackdrop) {
    restartEngine();
    // The window's shape is set before the display opens. A height of 180 allows a width of 180 *
    // 9 / 16 = 101, with (360 - 101) / 2 = 129 columns to the left.
    device().fitWindow(360, 180);
    ASSERT_EQ(Display::open(Display::Mode::Offscreen), "");
    ASSERT_EQ(glm::ivec2(device().screenLeft, device().screenWidth), glm::ivec2(129, 101));
    auto& view = SceneObject::create("camera").addComponent<Camera>();
    view.isMain = true;
    view.background = green;
    addSquare({0, 0, 10}, 1, red);
    Engine::runFrame(1.0f / 60, true);
    const Image shot = Display::capture();
    ASSERT_EQ(glm::ivec2(shot.width, shot.height), glm::ivec2(360, 180));
    EXPECT_THAT(shot.at(180, 90), IsColor(red));
    for (const glm::ivec2& inside : {glm::ivec2(131, 90), glm::ivec2(227, 3), glm::ivec2(227, 177)})
        EXPECT_THAT(shot.at(inside.x, inside.y), IsColor(green));
    // These columns lie on both sides of the screen, which covers 129 to 229. The backdrop there
    // is a dark colour with blue strongest, unlike the camera's green.
    for (const int beside : {2, 126, 233, 357}) {
        const Color seen = shot.at(beside, 90);
        EXPECT_TRUE(seen.b > seen.r && seen.b > seen.g && seen.b < 0.5f) << beside;
    }
}

}  // namespace
}  // namespace ironlane
