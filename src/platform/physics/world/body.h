#pragma once

#include "platform/physics/world/solver.h"
#include "platform/physics/world/suspension.h"

namespace ironlane::physics {

/// A rigid body while the world moves it. Its motion stays in the component, so that this can be thrown away and made
/// again whenever its colliders, wheels or mass change.
class Body {
public:
    Body(RigidBody& owner, std::vector<Fixture*> fixtures, Solver& solver);
    Body(const Body&) = delete;
    ~Body();

    RigidBody& owner;
    int depth = 0;  ///< Of its object in the scene.

    /// Makes its ball joint, if it has one and the other body is there.
    void connect();
    /// Drops its joint to that body.
    void disconnect(const Body& other);

    /// Brings its fixtures to where the body and their objects are.
    void placeFixtures();
    /// Applies gravity, drag and wheels, and hands the motion to the solver.
    void beginStep(const FixtureIndex& world);
    /// Takes the motion back.
    void endStep();
    /// Backs out of anything that it entered too deeply in one step for the solver to push it out on the same side.
    void preventTunnelling(const FixtureIndex& world);

private:
    /// Sets the centre of mass and the inertia, and returns the motion.
    Motion& weigh();
    Pose aboutCentre(const Pose& inBody) const { return {inBody.position - motion.localCentre, inBody.rotation}; }

    Solver& solver;
    std::vector<Fixture*> fixtures;
    std::vector<Fixture*> solids;  ///< In the order of the compound's children.
    Motion& motion;
    Suspension suspension;
    btCompoundShape compound;
    btRigidBody rigid;
    std::unique_ptr<btTypedConstraint> joint;
};

}  // namespace ironlane::physics
