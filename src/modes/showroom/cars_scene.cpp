/*
 * Sets up the showroom's root once in `Init`, then merely switches it on and off. `Show` and
 * `Hide` also change render settings that the track shares: fog is off while the showroom is
 * visible and comes back when it is hidden.
 */
#include "modes/showroom/cars_scene.h"
#include "framework/lookup.h"

#include "framework/res_helper.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/render/shader_globals.h"

namespace ironlane {
namespace {

const Vector3 showroomPosition{2000, 2000, -1000};

/// Leaves out a strip at the bottom, twice as high as the unsafe one at the top.
Rect showroomViewport() {
    // With a screen 2000 pixels high and a safe area from y = 60 with a height of 1840, 100 pixels
    // are unsafe at the top. The strip is then 0.1 and the view covers the upper 0.9.
    const auto screenHeight = static_cast<float>(device().screenHeight);
    const Rect safe = device().safeArea();
    const float strip = 2 * (screenHeight - safe.y - safe.height) / screenHeight;
    return {0, strip, 1, 1 - strip};
}

}  // namespace

void CarsScene::Init() {
    ExitDestory = false;
    sceneRoot = &Lookup::instance("CarsSceneRoot");
    sceneRoot->setPosition(showroomPosition);
    if (auto* camera = Lookup::node(*sceneRoot, "MainCamera").component<Camera>())
        camera->viewport = showroomViewport();
}

void CarsScene::Show() {
    ShaderGlobals::straightenWorld();
    renderSettings().fog.enabled = false;
    sceneRoot->setActive(true);
}

void CarsScene::Hide() {
    renderSettings().fog.enabled = true;
    if (sceneRoot) sceneRoot->setActive(false);
}

void CarsScene::Destroy() {
    if (sceneRoot) sceneRoot->destroy();
}

}  // namespace ironlane
