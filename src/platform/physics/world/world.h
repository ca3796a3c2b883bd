#pragma once

#include "platform/physics/world/fixture.h"
#include "platform/physics/world/reports.h"

namespace ironlane::physics {

class Solver;

/// Everything that collides, reached as `global<World>()`. What leaves goes at once; what arrives or changes is taken
/// in before the next step or cast, when its object stands where it is meant to.
class World {
public:
    World();
    ~World();

    void add(Collider& collider) { arrivingColliders.emplace_back(collider); }
    void remove(Collider& collider);
    /// Takes the body out, and in again if it is then still to be simulated.
    void rebuild(RigidBody& body);
    void admitArrivals();

    /// For casts: with all arrivals, and placed as of this frame.
    const FixtureIndex& currentFixtures();
    /// The shape of a collider and the pose of its object, whether it is in the world or not.
    static Shape shapeOf(const Collider& collider);
    static Pose poseOf(const Collider& collider);

private:
    void admit(Collider& collider);
    void admit(RigidBody& body);
    /// Takes over what the game has done to the objects.
    void followObjects();
    void step();
    void solve();
    void findTriggerTouches();
    /// Puts the bodies' objects that far from the last step but one toward the last.
    void showBodies(float fraction);

    FixtureIndex index;
    std::unique_ptr<Solver> solver;
    std::vector<std::unique_ptr<Fixture>> fixtures;
    std::vector<std::unique_ptr<Body>> bodies;  ///< Those nearer the root first.
    std::vector<Ref<Collider>> arrivingColliders;
    std::vector<Ref<RigidBody>> arrivingBodies;
    Reports reports;
    long followedFrame = -1;  ///< The frame of the last `followObjects` for casts.
};

}  // namespace ironlane::physics
