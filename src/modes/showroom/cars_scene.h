#pragma once

#include "framework/logic_scene_base.h"

namespace ironlane {

/// The garage's showroom, which stands far from the track and is built only once.
class CarsScene final : public LogicSceneBase {
public:
    void Init() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    SceneObject* GetSceneRoot() const override { return sceneRoot; }

private:
    Ref<SceneObject> sceneRoot;
};

}  // namespace ironlane
