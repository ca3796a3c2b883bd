#pragma once

#include "platform/physics/wheel_collider.h"
#include "platform/physics/world/fixture.h"

namespace ironlane::physics {

/// The wheels of one body. They take the ground as standing still.
class Suspension {
public:
    /// `motion` is the body's, with its mass and centre already known.
    Suspension(RigidBody& body, Motion& motion);

    bool hasWheels() const { return !struts.empty(); }
    /// Finds the ground, and pushes with the springs. Before gravity is applied.
    void pressSprings(const FixtureIndex& fixtures);
    /// Stops springs from bottoming out, then drives, brakes and grips. After gravity is applied.
    void holdRoad();

private:
    struct Strut {
        WheelCollider& wheel;
        Vector3 hub;           ///< At rest, in the body.
        float scale;           ///< Of its object.
        float sprungMass = 0;  ///< Kilograms that it carries at rest.

        std::optional<CastHit> ground;  ///< Within reach in this step, whether touched yet or not.
        float compression = 0;          ///< Not limited to the travel.
        float load = 0;                 ///< The impulse with which it has pressed on the ground in this step.
        float bump = 0;                 ///< The part of `load` that the bump stop gave.

        float radius() const { return wheel.radius * scale; }
        float travel() const { return wheel.travel * scale; }
    };

    void shareWeight();
    void findGround(Strut& strut, const FixtureIndex& fixtures) const;
    float springImpulse(const Strut& strut) const;
    void stopBump(Strut& strut);
    void roll(Strut& strut);

    RigidBody& body;
    Motion& motion;
    std::vector<Strut> struts;
};

}  // namespace ironlane::physics
