#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/world/fixture.h"

namespace ironlane::physics {

/// Where two solid fixtures touched in a step.
struct Contact {
    const Fixture& first;
    const Fixture& second;
    Vector3 point;
    Vector3 normal;  ///< From the second toward the first.
};

namespace detail {

/// Sweep and prune, because the order of its pairs doesn't depend on addresses, as a tree's does.
struct SolverParts {
    static constexpr int capacity = 16000;
    static constexpr float extent = 32000;  ///< Metres; what lies beyond still collides, only more slowly.

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    bt32BitAxisSweep3 broadphase{{-extent, -extent, -extent}, {extent, extent, extent}, capacity, nullptr, true};
    btSequentialImpulseConstraintSolver impulses;
};

}  // namespace detail

/// Collides solid shapes and holds joints. Gravity, drag and wheels are applied before it runs.
/// Every convex shape in it points at its fixture.
class Solver final : private detail::SolverParts, public btDiscreteDynamicsWorld, private btOverlapFilterCallback {
public:
    explicit Solver(const FixtureIndex& fixtures);

    /// Reports it when there is no room.
    bool hasRoom() const;
    /// Gives a solid fixture that no body carries its `barrier`, which leaves the solver with it.
    void addBarrier(Fixture& fixture);
    /// Brings the barrier to the fixture's pose, at the speed of its sweep.
    void moveBarrier(Fixture& fixture);

    /// Runs one fixed step, and returns the first contact of each pair that touched.
    std::vector<Contact> advance();

private:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    void performDiscreteCollisionDetection() override;
    /// Barriers are given their speed by `moveBarrier`.
    void saveKinematicState(btScalar) override {}

    /// The contact is on a face that lies against a neighbour, as the ends of two road blocks do.
    bool isInSeam(const Fixture& fixture, Vector3 point, Vector3 normal) const;

    const FixtureIndex& fixtures;
};

}  // namespace ironlane::physics
