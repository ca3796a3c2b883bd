#pragma once

#include "battle/cars/car_base.h"
#include "platform/physics/collision.h"

namespace ironlane {

/// How hard one car hit another.
struct Impact {
    static constexpr float shoveShare = 0.5f;         ///< Of the speed between the two, that shoves the other car,
    static constexpr float mostSideShove = 1;         ///< up to this many metres a second sideways,
    static constexpr float mostBackShove = 8;         ///< and this many backward.
    static constexpr float knockPerStrength = 0.02f;  ///< Seconds of knock for each unit of strength.
    static constexpr float deflectPerShove = 0.2f;  ///< Metres that the hitter's target moves for each metre a second,
    static constexpr float mostDeflect = 0.5f;      ///< up to this many.
    static constexpr float leastSparkStrength = 5;  ///< Below it a hit is a mere nudge.
    static constexpr float sparkSeconds = 1.5f;

    explicit Impact(const Collision& collision)
        : collision(collision), strength(squaredLength(collision.relativeVelocity)),
          sideways(clamp(collision.relativeVelocity.x * shoveShare, -mostSideShove, mostSideShove)),
          lengthways(clamp(collision.relativeVelocity.z * shoveShare, -mostBackShove, mostBackShove)) {}

    void knock(CarBase& other) const { other.OnOutControlEnter(knockPerStrength * strength); }
    /// Turns the car that hit a little away from the other.
    void deflect(CarBase& car) const {
        car.setTargetX(car.targetX() + clamp(deflectPerShove * sideways, -mostDeflect, mostDeflect));
    }
    /// Unless it was a mere nudge.
    void showSparks() const;

    const Collision& collision;
    float strength;    ///< The square of the speed between the two, in metres a second.
    float sideways;    ///< Metres a second that the other car is shoved to the left,
    float lengthways;  ///< and backward.
};

}  // namespace ironlane
