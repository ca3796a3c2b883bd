#pragma once

#include "platform/math/vector.h"

namespace ironlane {

class MapPropsAccelerator;

/// What the driving model asks of the wheels of either form.
class IWheels {
public:
    virtual ~IWheels() = default;

    /// Places the visible wheels; with `frontZ` the front pair steers along the track.
    virtual void SyncWheelModel(float deltaTime, bool frontZ) = 0;
    /// Draws skid marks while the car slides, or regardless with `force`.
    virtual void PlayTireTrace(bool force) = 0;
    virtual bool IsFrontGrounded(bool needAll) const = 0;
    virtual bool IsFly() const = 0;
    /// Whether a wheel stands on a boost pad, with that pad and its normal.
    virtual bool IsInAcceleratorProps(MapPropsAccelerator*& accObj, Vector3& normal) const = 0;
    /// No torque and no grip.
    virtual void ZeroTorque() = 0;
    virtual void Brake() = 0;
    /// Sets grip, motor and brakes for this frame.
    virtual void AdjustRPM() = 0;
    virtual void SetActive(bool active) = 0;
    /// The visible wheels fly off.
    virtual void Death() = 0;
    virtual bool AllGround() const = 0;
};

}  // namespace ironlane
