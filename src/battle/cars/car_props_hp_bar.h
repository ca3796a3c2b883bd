#pragma once

#include "battle/cars/car_props.h"

namespace ironlane {

/// The health bar that floats over an actor for a while after each hit.
class CarPropsHpBar final : public CarProps {
public:
    Ref<SceneObject> bar;  ///< Its x scale shows the health; its first child has the coloured mesh.
    bool alwaysShow = false;

    void loadFields(const Fields& fields) override;
    void onUpdate() override;

private:
    void onStart() override;
    void OnGetHurt(float damage) override;

    void setFill(float share);

    float targetScale = 1;  ///< What the bar is moving toward.
};

}  // namespace ironlane
