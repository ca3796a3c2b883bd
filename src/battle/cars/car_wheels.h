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
    bool isWhole(int slot) const { return slotColliders[slot] && wheelModelTransArray[slot]; }
    bool isGrounded(int slot) const { return slotColliders[slot] && slotColliders[slot]->isGrounded(); }
    void extendTrace(int slot);
    void endTrace(int slot);

    // By slot, from the front, left before right. Any may be missing: unlike `wheelColliderArray`, these keep the gaps.
    std::array<Ref<WheelCollider>, maxWheelCount> slotColliders;
    std::array<Ref<SceneObject>, maxWheelCount> wheelModelTransArray;
    std::array<Ref<LineRenderer>, maxWheelCount> mTireTraces;  ///< The skid mark that each wheel is drawing.

    float wheelOffsetAngle = 0;   ///< Degrees that the front pair is steered.
    float wheelModelZOffset = 0;  ///< Of the body, which the models hang under.
};

}  // namespace ironlane
