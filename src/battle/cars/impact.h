#pragma once

#include "battle/cars/car_base.h"
#include "platform/physics/collision.h"

namespace ironlane {

/// How hard one car hit another.
struct Impact {
    explicit Impact(const Collision& collision)
        : collision(collision), strength(squaredLength(collision.relativeVelocity)),
          sideways(clamp(collision.relativeVelocity.x / 2, -1, 1)),
          lengthways(clamp(collision.relativeVelocity.z / 2, -8, 8)) {}

    void knock(CarBase& other) const { other.OnOutControlEnter(0.02f * strength); }
    /// Turns the car that hit a little away from the other.
    void deflect(CarBase& car) const { car.setTargetX(car.targetX() + clamp(0.2f * sideways, -0.5f, 0.5f)); }
    /// Unless it was a mere nudge.
    void showSparks() const;

    const Collision& collision;
    float strength;    ///< The square of the speed between the two.
    float sideways;    ///< Metres a second that the other car is shoved to the left,
    float lengthways;  ///< and backward.
};

}  // namespace ironlane
