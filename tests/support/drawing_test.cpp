/*
 * Builds a small scene, draws it offscreen and reads colours back from the picture. The stage has
 * to exist before squares are added, and seenAt reads the picture of the last drawFrame.
 */
#include "support/drawing_test.h"

#include "platform/device/device.h"
#include "platform/render/display.h"

namespace ironlane {

void DrawingTest::setUpStage() {
    device().fitWindow(180, 320);
    // Opening returns an error text, empty on success.
    EXPECT_EQ(Display::open(Display::Mode::Offscreen), "");
    camera = SceneObject::create("camera").addComponent<Camera>();
    camera->isMain = true;
    camera->background = Colors::black;
}

MeshRenderer& DrawingTest::addSquare(Vector3 position, float size, Color color) {
    // Shifts 0..1 to -0.5..0.5, so the square is centred on its position and its scale equals its
    // side length.
    const auto corner = [](float x, float y) {
        return Vertex{.position = {x - 0.5f, y - 0.5f, 0}, .normal = Axis::back, .uv = {x, y}};
    };
    MeshData square;
    square.addQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    auto& renderer = SceneObject::create("square").addComponent<MeshRenderer>();
    renderer.object().setPosition(position);
    renderer.object().setLocalScale(Vector3(size));
    renderer.mesh = std::make_shared<Mesh>(std::move(square));
    renderer.material() = {.tint = color, .lit = false};
    return renderer;
}

void DrawingTest::drawFrame() {
    Engine::runFrame(1.0f / 60, true);
    picture = Display::capture();
}

Color DrawingTest::seenAt(Vector3 point) const {
    const glm::ivec2 pixel = camera->worldToScreen(point);
    const bool onScreen = Rect(0, 0, picture.width, picture.height).contains(pixel);
    EXPECT_TRUE(onScreen);
    // Screen rows count from the bottom, picture rows from the top: with 320 rows, y = 0 is row
    // 319. Off screen, -1 matches no real colour.
    return onScreen ? picture.at(pixel.x, picture.height - 1 - pixel.y) : Color(-1);
}

}  // namespace ironlane
