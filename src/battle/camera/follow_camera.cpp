/*
 * Moves the camera rig after its target in each late update, and runs the game's slow motion. The
 * two SetTarget overloads exclude each other, and following waits for StartRun. The rig itself
 * does the following, while the swing-in and the end view tween nodes beneath it. The end view
 * drops both targets, which stops onLateUpdate from pulling the rig away again.
 */
#include "battle/camera/follow_camera.h"
#include "framework/lookup.h"

#include "battle/cars/car_base.h"
#include "platform/anim/clip_player.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_time.h"
#include "platform/scene/task.h"
#include "platform/scene/tween.h"

namespace ironlane {
namespace {

constexpr float swingInTime = 1;
constexpr Vector3 runningAngles{-12, 0, 0};
constexpr float endViewDelay = 0.6f;
constexpr Vector3 endViewPosition{9.15f, 35.13f, 38.92f};
constexpr Vector3 endViewAngles{75.762f, -130.734f, 42.828f};
constexpr float endViewTurnTime = 0.01f;
constexpr float lowestWreckHeight = -3;
constexpr float highestWreckHeight = 9999;

bool isPaused() {
    return Time::scale() == 0;
}

// Counts unscaled time, because scaled time would itself run slow and stretch the recovery.
Task recoverSpeed(float slowScale, float duration, float delay) {
    for (float elapsed = 0; elapsed < delay + duration;) {
        co_await Wait::nextFrame();
        // Skipping the whole step also leaves the scale at 0, so the recovery can't end the pause.
        if (isPaused()) continue;
        elapsed += Time::unscaledDelta();
        // With a slow scale of 0.2, a delay of 1 and a duration of 2, the scale is 0.6 after 2
        // seconds and exactly 1 from 3 seconds on.
        Time::setScale(elapsed >= delay + duration ? 1
                                                   : lerp(slowScale, 1, inverseLerp(delay, delay + duration, elapsed)));
    }
}

}  // namespace

void FollowCamera::loadFields(const Fields& fields) {
    fields.read("horizontalFactor", horizontalFactor);
    fields.read("smoothness", smoothness);
    fields.read("cameraTransform", cameraTransform);
    fields.read("breathAnim", breathAnim);
}

void FollowCamera::onCreate() {
    SingletonBehaviour::onCreate();
    if (isDestroyed()) return;
    // The rig's starting position doubles as the default offset, so the scene must place it as if
    // the target stood at the origin.
    posOffset = object().position();
    eulerAngles = object().eulerAngles();
    shakeCamAnim = Lookup::node(object(), "BreathCamera/ShakeCamera").component<ClipPlayer>();
    timeScaleHolder = SceneObject::create("timeScaleHolder", &object());
    accCameraEffectObj = cameraTransform->child(0);
}

void FollowCamera::SetTarget(CarBase* car) {
    target = car;
    targetTrans = nullptr;
}

void FollowCamera::SetTarget(SceneObject* trans) {
    targetTrans = trans;
    target = nullptr;
}

void FollowCamera::SetFollowPara(std::optional<Vector3> offset, std::optional<Vector3> angles) {
    eulerAngles = angles.value_or(eulerAngles);
    posOffset = offset.value_or(posOffset);
    // Without a new offset the soft start is cut short and the follow runs at full strength at
    // once.
    if (!offset) yFollowSpeedScale = 1;
    // Turning the rig would swing the camera below it, so its world placement is saved and put
    // back to keep the picture from jumping.
    const Vector3 position = cameraTransform->position();
    const Quat rotation = cameraTransform->rotation();
    object().setEulerAngles(eulerAngles);
    cameraTransform->setPosition(position);
    cameraTransform->setRotation(rotation);
}

void FollowCamera::StartShowPlayer() {
    startFollow = false;
}

void FollowCamera::StartRun() {
    startFollow = true;
    breathAnim->stop();
    Tweens::moveLocal(*cameraTransform, {}, swingInTime).setEase(Ease::OutQuad);
    Tweens::rotateLocal(*cameraTransform, runningAngles, swingInTime).setEase(Ease::OutQuad);
}

void FollowCamera::ChangeToEndView(float endZ) {
    Tweens::cancel(object());
    Tweens::delayedCall(*this, endViewDelay, [this, endZ] { showEndView(endZ); });
}

void FollowCamera::showEndView(float endZ) {
    isEnd = true;
    target = nullptr;
    targetTrans = nullptr;
    // Keeps the last followed height, but centres the rig sideways.
    targetPosCache = {0, targetPosCache.y, endZ};
    object().setPosition(targetPosCache);
    Tweens::moveLocal(object().child(0), endViewPosition, endViewTurnTime);
    Tweens::rotateLocal(object().child(0), endViewAngles, endViewTurnTime);
}

void FollowCamera::Shake() {
    if (!isEnd) shakeCamAnim->play();
}

void FollowCamera::CameraSlowShow(float scaleValue, float durTime, float delay) {
    // The pause holds time at 0: slow motion would set the game going again under the pause window.
    if (isPaused()) return;
    // Two recoveries running together would overwrite each other's time scale every frame.
    if (slowMotion) slowMotion->destroyNow();
    Time::setScale(scaleValue);
    slowMotion = runTask(*timeScaleHolder, recoverSpeed(scaleValue, durTime, delay));
}

void FollowCamera::StartAccEft() {
    accCameraEffectObj->setActive(true);
}

void FollowCamera::StopAccEft() {
    accCameraEffectObj->setActive(false);
}

void FollowCamera::ShowCamera() {
    object().setActive(true);
}

void FollowCamera::HideCamera() {
    object().setActive(false);
}

Camera* FollowCamera::liveCamera() const {
    Camera* camera = cameraTransform ? cameraTransform->component<Camera>() : nullptr;
    return camera && camera->isLive() ? camera : nullptr;
}

void FollowCamera::onLateUpdate() {
    if (!startFollow) return;
    // Takes about 1.7 seconds to climb from 0 to 1. Until then the next line bleeds off part of
    // the follow's velocity each frame; at 1 it changes nothing.
    yFollowSpeedScale = clamp01(yFollowSpeedScale + 0.6f * Time::delta());
    curVel *= yFollowSpeedScale;

    float dampingTime = smoothness;
    if (target) {
        const Vector3 car = target->object().position();
        // With a factor of 0.1, a car at x = 4 puts the rig at 3.6 plus the offset.
        targetPosCache = car + posOffset + Axis::left * (car.x * horizontalFactor);
        // A shorter time means a tighter follow. With a smoothness of 0.1 it is 0.001 seconds
        // while idling and 0.0013 otherwise, against 0.003 for a plain object.
        dampingTime *= target->idlingDrive ? 0.01f : 0.013f;
    } else if (targetTrans) {
        const Vector3 wreck = targetTrans->position();
        // The floor stops the rig from following a fall: an object at height -10 is tracked as if
        // at -3.
        targetPosCache = Vector3(wreck.x, clamp(wreck.y, lowestWreckHeight, highestWreckHeight), wreck.z) + posOffset;
        dampingTime *= 0.03f;
    } else {
        return;
    }
    object().setPosition(smoothDamp(object().position(), targetPosCache, curVel, dampingTime, Time::delta()));
    object().setEulerAngles(eulerAngles);
}

}  // namespace ironlane
