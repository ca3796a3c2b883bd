#pragma once

#include "battle/cars/car_base.h"

namespace ironlane {

/// A rival. It paces itself by the player, rams from the side and steers round what its radar finds ahead.
class CarAI final : public CarBase {
public:
    static constexpr float nothingInRange = 99999;

    const Data::Config::CarAIItem* aiCfg = nullptr;  ///< Set before `SetAttribute`.
    float waitDistanceOffset = 0;  ///< Metres of extra lead before it waits; below 1, `Play` takes the current lead.

    void Init() override;
    using CarBase::SetAttribute;
    void SetAttribute(int level) override;
    int GetWeaponLevel(int weaponId) const override;
    void Play() override;
    void onUpdate() override;

    void ToApproaching() { setState(CarState::Approaching); }
    void ToTurning() { setState(CarState::Turning); }
    void ToAligning() { setState(CarState::Aligning); }
    void ToRunning() { setState(CarState::Normal); }

    // The radar: metres from the car's origin, or `nothingInRange`.

    /// To the player, on the left or the right.
    float approachDistance(bool left) const;
    /// To what it must steer round.
    float forwardHitDistance() const;
    /// To whatever limits a turn to that side.
    float turnDistance(bool left) const;
    /// To another car on that side.
    float carDistance(bool left) const;

private:
    void UpdateState() override;
    void onCollisionEnter(const Collision& collision) override;

    /// Its speed cap as a multiple of the player's.
    float paceAgainst(Vector3 playerAt) const;
    float radar(Vector3 direction, LayerMask mask) const;
    void updateNormal();
    void updateApproaching();
    void updateAligning();
    void updateTurning();

    LayerMask castForwardMask = 0;
    LayerMask castXMask = 0;
    LayerMask castXBoundaryMask = 0;
    LayerMask castApproachMask = 0;
    bool isTurnLeft = false;      ///< The side of the current turn or alignment.
    bool isApproachLeft = false;  ///< The side that the player is on.
    float maxPursuitPos = 0;      ///< Once the player is past this z, it keeps its own pace.
};

}  // namespace ironlane
