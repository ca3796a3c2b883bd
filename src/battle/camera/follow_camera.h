#pragma once

#include <optional>

#include "framework/singleton.h"
#include "platform/scene/scene_object.h"

namespace ironlane {

class Camera;
class CarBase;
class ClipPlayer;

/// The chase camera's rig.
class FollowCamera final : public SingletonBehaviour<FollowCamera> {
public:
    float horizontalFactor = 0.1f;     ///< Share of the car's sideways offset that the rig doesn't follow.
    float smoothness = 0.1f;           ///< Base of the damping time.
    Ref<SceneObject> cameraTransform;  ///< The camera, below the rig.

    void SetTarget(CarBase* car);
    /// Follows a plain object, such as a wreck.
    void SetTarget(SceneObject* trans);
    void SetFollowPara(std::optional<Vector3> offset, std::optional<Vector3> angles);
    /// Stands still, showing the waiting car.
    void StartShowPlayer();
    /// Swings in behind the car and follows it.
    void StartRun();
    void ChangeToEndView(float endZ);

    void Shake();
    /// Slows the game to `scaleValue`, and after `delay` brings it back over `durTime`, both in real seconds.
    /// While the game is paused the recovery waits.
    void CameraSlowShow(float scaleValue, float durTime, float delay);
    /// The screen effect of a boost.
    void StartAccEft();
    void StopAccEft();
    void ShowCamera();
    void HideCamera();
    /// The camera of the chase view while it draws; null while another scene shows.
    Camera* liveCamera() const;

private:
    void loadFields(const Fields& fields) override;
    void onCreate() override;
    void onLateUpdate() override;

    void showEndView(float endZ);

    Ref<CarBase> target;
    Ref<SceneObject> targetTrans;
    Vector3 posOffset;    ///< Metres from the target to the rig.
    Vector3 eulerAngles;  ///< The rig's fixed rotation.
    Vector3 curVel;       ///< Of the damped follow.
    Vector3 targetPosCache;
    float yFollowSpeedScale = 0;  ///< Ramps from 0 to 1, so that the follow starts softly.
    bool startFollow = false;
    bool isEnd = false;  ///< The end view is shown.
    Ref<ClipPlayer> shakeCamAnim;
    Ref<ClipPlayer> breathAnim;
    Ref<SceneObject> timeScaleHolder;  ///< Owns the slow motion.
    Ref<Object> slowMotion;
    Ref<SceneObject> accCameraEffectObj;
};

}  // namespace ironlane
