/*
 * Draws the cameras' pictures in each frame and keeps the canvas they share. That canvas is the
 * screen itself or, with smooth edges, a multisampled texture of the same size, which drawCameras
 * resolves and copies to the screen at the end. The covered rows are kept beside it, for
 * scissorUncovered to cut away. drawSubtree does not choose a canvas: it paints into whatever
 * framebuffer is bound.
 */
#include "platform/render/scene_drawing.h"

#include <GLES3/gl3.h>

#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/patterns.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_painter.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

/// Far enough for the eye of a flat projection to see every part of a model from the same side.
constexpr float distantEye = 1e5f;

struct Canvas {
    std::optional<RenderTexture> smooth;
    int coveredTop = 0;
    int coveredBottom = 0;
};

void fitCanvas() {
    auto& smooth = global<Canvas>().smooth;
    if (!Display::hasSmoothEdges()) return smooth.reset();
    const Device& screen = device();
    if (!smooth || smooth->width() != screen.screenWidth || smooth->height() != screen.screenHeight)
        smooth.emplace(screen.screenWidth, screen.screenHeight);
}

/// Drivers compile each mix of shader and state when they first meet it. Better now than at the first explosion.
void warmUp() {
    Mesh speck;
    speck.rebuild().addQuad({}, {{0, 0.01f, 0}}, {{0.01f, 0.01f, 0}}, {{0.01f, 0, 0}});
    // A side that is no power of two counts as another state.
    const std::shared_ptr<const Texture> textures[]{
        nullptr, Patterns::spriteSheet(), Texture::load("Patterns/chevrons"),
        std::make_shared<Texture>(Image(8, 6), Texture::Sampling{.repeats = true, .mipmaps = true})};
    const View view;
    for (const auto& texture : textures) {
        // With the four textures this makes 4 * 2 * 2 = 16 paints. Each has a list of its own, so
        // that no two are merged into one draw.
        for (const auto blend : {Material::Blend::Opaque, Material::Blend::Alpha}) {
            for (const bool onTop : {false, true}) {
                const Material material{.blend = blend, .onTop = onTop, .texture = texture};
                DrawList list(view);
                list.add(speck, material);
                ScenePainter::paint(list);
            }
        }
    }
}

}  // namespace

void prepareSceneDrawing() {
    fitCanvas();
    bindSceneCanvas();
    warmUp();
}

void bindSceneCanvas() {
    auto& smooth = global<Canvas>().smooth;
    smooth ? smooth->beginDrawing() : Display::bindScreen();
}

glm::ivec2 sceneCanvasOrigin() {
    // The smooth canvas holds nothing but the screen and so starts at 0, 0.
    return global<Canvas>().smooth ? glm::ivec2() : glm::ivec2(device().screenLeft, device().screenBottom);
}

void setCoveredRows(int top, int bottom) {
    global<Canvas>().coveredTop = std::max(top, 0);
    global<Canvas>().coveredBottom = std::max(bottom, 0);
}

glm::ivec2 coveredRows() {
    return {global<Canvas>().coveredTop, global<Canvas>().coveredBottom};
}

// With a screen 1000 pixels high at origin 0, 100 rows covered at the top and 50 at the bottom, a
// full-height rectangle keeps the rows from 50 to 900. If nothing is left the height becomes 0, as
// GL rejects a negative one.
void scissorUncovered(glm::ivec4 pixels) {
    const Canvas& canvas = global<Canvas>();
    const int bottom = std::max(pixels.y, sceneCanvasOrigin().y + canvas.coveredBottom);
    const int top = std::min(pixels.y + pixels.w, sceneCanvasOrigin().y + device().screenHeight - canvas.coveredTop);
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, bottom, pixels.z, std::max(top - bottom, 0));
}

void drawCameras() {
    // Held by value, so that a change to the live list during a render cannot upset the loop.
    const std::vector<Camera*> cameras = Camera::all();
    // glClear obeys the scissor, and a rectangle left over from earlier would keep part of the old
    // picture.
    glDisable(GL_SCISSOR_TEST);
    fitCanvas();
    bindSceneCanvas();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (Camera* camera : cameras) camera->render();
    if (auto& smooth = global<Canvas>().smooth) {
        smooth->endDrawing();
        smooth->copyToScreen();
    }
    Display::bindScreen();
    ScenePainter::resetState();
    // The software driver paints the scene while the interface is being laid out.
    ScenePainter::handOver();
}

void hideFromCameras(SceneObject& root) {
    for (Renderer* renderer : root.componentsInChildren<Renderer>()) renderer->seenByCameras = false;
}

void drawSubtree(SceneObject& root, const Matrix4& worldToClip) {
    if (!Display::isOpen()) return;
    const View view{.worldToClip = worldToClip, .eye = root.position() + Axis::back * distantEye};
    DrawList list(view);
    // Does not ask seenByCameras, so what hideFromCameras has hidden still shows here.
    for (Renderer* renderer : root.componentsInChildren<Renderer>(false)) {
        if (renderer->isLive()) renderer->submit(list);
    }
    // glClear leaves the depth alone while the mask is off. With the depth emptied, the model
    // covers what is already drawn and its parts still hide one another.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    ScenePainter::paint(list);
}

}  // namespace ironlane
