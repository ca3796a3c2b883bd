#pragma once

#include "battle/cars/car_base.h"

namespace ironlane {

/// A token of the dice board: a car's robot as a small figure, under a label with its combat power (zhan li).
class CarDaFuWeng final : public CarBase {
public:
    static constexpr float figureScale = 0.33f;

    void Init() override;
    /// It just vanishes.
    void Death(int reason) override;
    void onPhysicsStep() override {}
    void onUpdate() override;

    /// What it fights with.
    int zhanliValue() const { return power; }
    void SetZhanLi(int value);

private:
    void onDestroy() override;

    void addLabel();

    Ref<SceneObject> zhanliBar;
    int power = 0;
};

}  // namespace ironlane
