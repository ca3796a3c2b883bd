/*
 * Shows a scene object by hanging it under a private stage far from the scene, which paint then
 * draws. SetSceneObject frees the previous object, adopts the new one and places it by the
 * widget's size and pivot.
 */
#include "platform/ui/model_loader.h"

#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"
#include "platform/device/device.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_drawing.h"
#include "platform/ui/painter.h"
#include "platform/ui/settings.h"

namespace ironlane::ui {
namespace {

constexpr float unitsPerMetre = 95;
constexpr float adaptedUnitsPerMetre = 133;  ///< On a screen of 9 to 16.
constexpr float referenceAspect = 9.0f / 16;
constexpr float depthStep = 500;
constexpr Vector3 stagePosition{0, -10000, 0};  ///< Where a model's colliders meet nothing.

float adaptedScale() {
    const float aspect = static_cast<float>(device().screenWidth) / device().safeArea().height;
    // At 9 to 16 the factor is 1. A width of 1080 and a safe height of 2400 give 0.5625 / 0.45 =
    // 1.25, so 166.25 units.
    return adaptedUnitsPerMetre * clamp(referenceAspect / aspect, 0.93f, 1.5f);
}

void playOn(SceneObject& object, std::string_view animation) {
    if (auto* animator = object.component<Animator>()) return animator->play(animation);
    if (auto* player = object.component<ClipPlayer>()) player->play(animation);
}

}  // namespace

void ModelLoader::SetSceneObject(SceneObject* gobj, float scale, float yRot, std::string_view playAnim, int depth,
                                 bool useAutoDepth, bool adapterScreen, float autoDepthOffset) {
    if (!gobj) return;
    // For the object already shown, scale, rotation and depth are ignored and just the animation
    // is played.
    if (gobj != shown) {
        FreeSceneObject();
        adopt(*gobj);
        if (scale > 0) gobj->setLocalScale(Vector3(scale * (adapterScreen ? adaptedScale() : unitsPerMetre)));
        const Vector2 place = actualSize() * pivot();
        gobj->setLocalEulerAngles({0, yRot, 0});
        // Y is negated because the stage is the top left corner: size 200 by 300 with pivot 0.5,
        // 0.5 gives (100, -150). Depth 2 gives z 1000.
        gobj->setLocalPosition({place.x, -place.y, static_cast<float>(depth) * depthStep});
        if (useAutoDepth) settings().sortModelDepth(*this, *gobj, autoDepthOffset);
    }
    if (!playAnim.empty()) playOn(*gobj, playAnim);
}

void ModelLoader::adopt(SceneObject& object) {
    if (!stage) {
        stage = SceneObject::create("ModelStage");
        stage->keepAcrossScenes();
        stage->setPosition(stagePosition);
    }
    shown = object;
    object.setParent(stage, false);
    hideFromCameras(object);
    for (Renderer* renderer : object.componentsInChildren<Renderer>()) renderer->material();
    // The stage is out of the cameras' sight, so animators must run without being seen.
    for (Animator* animator : object.componentsInChildren<Animator>()) animator->alwaysAnimate = true;
}

void ModelLoader::FreeSceneObject() {
    if (shown) shown->destroyNow();
}

void ModelLoader::tearDown() {
    Widget::tearDown();
    if (stage) stage->destroyNow();
}

void ModelLoader::paint(Painter& painter) {
    if (shown && stage) painter.drawModel(*stage);
}

}  // namespace ironlane::ui
