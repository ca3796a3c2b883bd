#pragma once

#include "battle/cars/car_props.h"

namespace ironlane {

/// The health bar that floats over an actor for a while after each hit.
class CarPropsHpBar final : public CarProps {
public:
    Ref<SceneObject> bar;  ///< Its x scale shows the health; its first child has the coloured mesh.
    bool alwaysShow = false;
    /// Metres from a boss's hit point up to the bar, so that it clears the boss's top; a car's bar sits at a set
    /// height.
    float bossLift = 5;

    void loadFields(const Fields& fields) override;
    void onUpdate() override;
    /// Once the chase camera has moved: slides the bar as far as it takes to show it whole, and hides it while its
    /// actor is right at the camera.
    void onLateUpdate() override;

private:
    void onStart() override;
    void OnGetHurt(float damage) override;

    void setFill(float share);

    float targetScale = 1;  ///< What the bar is moving toward.
};

}  // namespace ironlane
