#pragma once

#include <array>

#include "battle/cars/wheel_set.h"

namespace ironlane {

class LineRenderer;

/// Up to six wheels with their models, driven by the rearmost pair.
class CarWheels final : public WheelSet {
public:
    static constexpr int maxWheelCount = 6;

    explicit CarWheels(CarBase& car);

    void SyncWheelModel(float deltaTime, bool frontZ) override;
    void PlayTireTrace(bool force) override;
    bool IsFrontGrounded(bool needAll) const override;
    bool IsFly() const override;
    void Brake() override;
    void AdjustRPM() override;
    void SetActive(bool active) override;
    void Death() override;

private:
    /// Any part may be missing.
    struct Slot {
        Ref<WheelCollider> collider;
        Ref<SceneObject> model;
        Ref<LineRenderer> trace;  ///< The skid mark that it is drawing.

        bool isWhole() const { return collider && model; }
        bool isGrounded() const { return collider && collider->isGrounded(); }
    };

    void extendTrace(Slot& slot);
    static void endTrace(Slot& slot);

    std::array<Slot, maxWheelCount> slots;  ///< From the front, left before right.
    float wheelOffsetAngle = 0;             ///< Degrees that the front pair is steered.
    float wheelModelZOffset = 0;            ///< Of the body, which the models hang under.
};

}  // namespace ironlane
