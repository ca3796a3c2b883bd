#pragma once

#include "battle/cars/car_base.h"

namespace ironlane {

/// A car on display: it stands, fires at nothing, and changes form every few seconds.
class CarShow final : public CarBase {
public:
    /// That car at level 1, facing its parent's way. Null when its model is missing.
    static CarShow* create(const Data::Config::CarItem& row, SceneObject& parent);

    void Init() override;
    void onPhysicsStep() override {}
    void onUpdate() override;

private:
    void onDestroy() override;

    void swapForm();
};

}  // namespace ironlane
