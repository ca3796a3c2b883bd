/*
 * Keeps a fixture for each collider taken in and a body for each simulated rigid body, and runs
 * the fixed step over them. Newcomers wait in two lists until `admitArrivals`, while what leaves
 * is taken out at once. A step first follows what the game did to the objects, then solves, looks
 * for trigger touches, shows the new poses and delivers the reports. Casts between steps share the
 * same index, brought up to date by `currentFixtures`.
 */
#include "platform/physics/world/world.h"

#include <utility>

#include "platform/physics/world/body.h"
#include "platform/physics/world/convert.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_time.h"

namespace ironlane::physics {
namespace {

// Decides both whether a fixture is carried and whether a body is admitted, so the two agree. A
// collider of a kinematic body therefore counts as not carried and gets a barrier.
bool isSimulated(const RigidBody* body) {
    return body && body->isLive() && !body->isKinematic();
}

// For the fixtures of a contact only: one that isn't carried is in the solver through its barrier,
// so there is one to ask.
Vector3 velocityOf(const Fixture& solid) {
    return solid.carried ? solid.owner->velocity() : fromBullet(solid.barrier->getLinearVelocity());
}

/// Whether the two overlapped at any moment of the step.
bool crossed(const Fixture& first, const Fixture& second) {
    // Holds the second still at its final pose and sweeps the first by the relative motion. If the
    // first moved 3 to the right and the second 1, the first starts 2 to the left of where it
    // ended. Both keep their final rotation throughout.
    const Vector3 way = first.sweep() - second.sweep();
    const Pose start{first.pose.position - way, first.pose.rotation};
    return second.shape.hitByShape(second.pose, first.shape, start, normalized(way), length(way)).has_value();
}

}  // namespace

// The stages hold `this`, so the world has to stay at its address for as long as they run.
World::World() : solver(std::make_unique<Solver>(index)) {
    Engine::addToStage(Stage::PhysicsSolve, [this] { step(); });
    Engine::addToStage(Stage::PhysicsInterpolate, [this] { showBodies(Time::stepFraction()); });
    // A bullet is taken in at the muzzle, before its tween first moves it.
    Engine::addToStage(Stage::Tasks, [this] { admitArrivals(); });
}

// Defined here because deleting through `unique_ptr` needs the complete `Solver`, which the header
// only declares.
World::~World() = default;

Shape World::shapeOf(const Collider& collider) {
    return collider.makeShape(collider.object().worldScale());
}

Pose World::poseOf(const Collider& collider) {
    return {collider.object().pointToWorld(collider.centre()), collider.object().rotation()};
}

void World::remove(Collider& collider) {
    // Clearing the pointer first makes a second removal do nothing, as it does for a collider that
    // was not yet admitted.
    Fixture* fixture = std::exchange(collider.fixture, nullptr);
    if (!fixture) return;
    // The body was built with a pointer to this fixture, so it goes before the fixture is
    // destroyed.
    if (fixture->carried && fixture->owner) rebuild(*fixture->owner);
    index.remove(*fixture);
    fixtures.erase(std::ranges::find(fixtures, fixture, &std::unique_ptr<Fixture>::get));
}

// A body may be queued several times, once for each of its colliders for instance; `admitArrivals`
// skips it once it is simulated.
void World::rebuild(RigidBody& body) {
    arrivingBodies.emplace_back(body);
    if (!body.simulation) return;
    // The other bodies let go of this one while it still exists.
    for (const auto& other : bodies) other->disconnect(*body.simulation);
    bodies.erase(std::ranges::find(bodies, body.simulation, &std::unique_ptr<Body>::get));
}

void World::admitArrivals() {
    // Colliders come before bodies, because admitting a carried one queues its body for the second
    // loop. Emptying the list first means that whatever is added meanwhile waits for the next
    // call.
    for (Collider* collider : std::exchange(arrivingColliders, {})) {
        if (collider && collider->isLive() && !collider->fixture) admit(*collider);
    }
    if (arrivingBodies.empty()) return;
    for (RigidBody* body : std::exchange(arrivingBodies, {})) {
        // `hasRoom` reports a full solver, so it is asked last, about a body that would otherwise
        // go in. A body turned away here isn't queued again.
        if (isSimulated(body) && !body->simulation && solver->hasRoom()) admit(*body);
    }
    std::ranges::stable_sort(bodies, {}, [](const auto& body) { return body->depth; });
    // Connecting waits until the whole batch is in, so that a body can find another that arrived
    // with it. It runs for those already connected too.
    for (const auto& body : bodies) body->connect();
}

void World::admit(Collider& collider) {
    RigidBody* owner = collider.body();
    // A body without collisions keeps its solid colliders out of the world, but its triggers still
    // work.
    if (owner && !owner->detectsCollisions() && !collider.isTrigger()) return;
    const SceneObject& object = collider.object();
    Fixture& fixture = *fixtures.emplace_back(std::make_unique<Fixture>(
        Fixture{collider, shapeOf(collider), object.worldScale(), owner, isSimulated(owner), collider.isTrigger(),
                object.layer() & 31, Layers::touching(object.layer()), poseOf(collider)}));
    fixture.version = object.worldVersion();
    // Set only now that the fixture is at its final address on the heap, which growth of the list
    // doesn't change.
    fixture.shape.convex().setUserPointer(&fixture);
    fixture.settle();
    collider.fixture = &fixture;
    index.add(fixture);
    if (fixture.carried) {
        fixture.inBody = poseInBody(object, collider.centre(), owner->object());
        rebuild(*owner);
    } else if (!fixture.trigger) {
        solver->addBarrier(fixture);
    }
}

void World::admit(RigidBody& body) {
    std::vector<Fixture*> carried;
    for (const auto& fixture : fixtures) {
        if (fixture->carried && fixture->owner == &body) carried.push_back(fixture.get());
    }
    bodies.push_back(std::make_unique<Body>(body, std::move(carried), *solver));
}

void World::followObjects() {
    std::vector<Collider*> resized;
    for (const auto& fixture : fixtures) {
        const SceneObject& object = fixture->collider.object();
        // The version changes with the object, so one that hasn't moved costs no more than this
        // comparison.
        if (std::exchange(fixture->version, object.worldVersion()) == object.worldVersion()) continue;
        // Compared with the scale at which the shape was made, not with the last one seen, so slow
        // growth adds up until it counts. The colliders are kept for later so that `changed` can't
        // disturb this loop over the fixtures.
        if (distance(object.worldScale(), fixture->scale) > 1e-3f) resized.push_back(&fixture->collider);
        if (!fixture->carried) fixture->moveTo(poseOf(fixture->collider));
    }
    for (Collider* collider : resized) collider->changed();
    // Admits what `changed` may have queued, so that the bodies below are complete when they place
    // their fixtures.
    admitArrivals();
    for (const auto& body : bodies) {
        body->owner.followObject();
        body->placeFixtures();
    }
}

const FixtureIndex& World::currentFixtures() {
    // The first cast of a frame does the work and later ones reuse it, unless a collider has
    // arrived since. The frame is noted even when an arrival is what calls for the update.
    if (std::exchange(followedFrame, Time::frameCount()) != Time::frameCount() || !arrivingColliders.empty())
        followObjects();
    return index;
}

// Objects stand at their new poses before the reports go out, and delivery comes last, when no
// loop over fixtures or bodies is running.
void World::step() {
    followObjects();
    solve();
    findTriggerTouches();
    showBodies(1);
    reports.deliver();
}

void World::solve() {
    for (const auto& fixture : fixtures) {
        if (fixture->barrier) solver->moveBarrier(*fixture);
    }
    // Each stage finishes for all bodies before the next begins, so `preventTunnelling` starts
    // only once every body has ended its step.
    for (const auto& body : bodies) body->beginStep(index);
    for (const auto& [first, second, point, normal] : solver->advance())
        reports.add({first.collider, second.collider, false, velocityOf(second) - velocityOf(first), point, normal});
    for (const auto& body : bodies) body->endStep();
    for (const auto& body : bodies) body->preventTunnelling(index);
}

// Pairs that stand still are carried over from the earlier reports, because the search below
// starts only from movers. A pair whose collider or fixture is gone isn't carried over, so its
// touch lapses.
void World::findTriggerTouches() {
    const auto standsStill = [](const Collider* collider) {
        return collider && collider->fixture && !collider->fixture->moved;
    };
    for (const Reports::Entry& entry : reports.earlier()) {
        if (!entry.trigger || !standsStill(entry.first) || !standsStill(entry.second)) continue;
        if (crossed(*entry.first->fixture, *entry.second->fixture)) reports.add(entry);
    }
    std::vector<Fixture*> movers;
    for (const auto& fixture : fixtures) {
        if (fixture->moved) movers.push_back(fixture.get());
    }
    for (const Fixture* mover : movers) {
        index.forEach(mover->touches, mover->bounds, [&](const Fixture& other) {
            // At least one of the two must be a trigger; contacts between solids come from the
            // solver.
            if (!(mover->trigger || other.trigger) || !mover->meets(other)) return;
            // Two movers find each other twice, so the cheap look into the reports comes before
            // the sweep.
            if (!reports.has(mover->collider, other.collider) && crossed(*mover, other))
                reports.add({mover->collider, other.collider, true});
        });
    }
    // Kept apart from the search, which needs the flags and sweeps of all movers until its end.
    for (Fixture* mover : movers) {
        mover->moved = false;
        mover->settle();
    }
}

void World::showBodies(float fraction) {
    // All look first: moving one object moves those of the bodies below it, which is no order from the game.
    for (const auto& body : bodies) body->owner.followObject();
    for (const auto& body : bodies) {
        RigidBody& owner = body->owner;
        const Pose &from = owner.previous, &to = owner.motion.pose;
        const bool between = owner.interpolate && fraction < 1 && from != to;
        // Parents come first in `bodies`, so a child is put in place after its parent has moved
        // it. At fraction 0.25, a body that went from x = 2 to x = 6 is shown at 3.
        owner.show(between
                       ? Pose{lerp(from.position, to.position, fraction), slerp(from.rotation, to.rotation, fraction)}
                       : to);
    }
}

}  // namespace ironlane::physics
