#pragma once

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace ironlane {

MATCHER_P(IsColor, expected, "") {
    return distance(Vector3(arg), Vector3(expected)) < 0.04f;
}

/// A small offscreen display, and a main camera at the origin that looks along +z at a black background.
class DrawingTest : public EngineTest {
protected:
    static constexpr Color blue{0, 0, 1, 1};

    DrawingTest() { setUpStage(); }
    void setUpStage();

    /// An unlit square that faces -z.
    static MeshRenderer& addSquare(Vector3 position, float size, Color color);
    /// Runs a drawn frame and keeps its picture.
    void drawFrame();
    /// The picture's colour where the camera projects that point.
    Color seenAt(Vector3 point) const;

    Ref<Camera> camera;
    Image picture;
};

}  // namespace ironlane
