/*
 * Fits Bullet's world to the game's layers, materials and barriers. advance() runs one step:
 * needBroadphaseCollision() picks pairs, shapesMeet() sorts out the fixtures in compounds,
 * performDiscreteCollisionDetection() edits the contact points before impulses are worked out, and
 * the touches are then reported. The user pointer of each convex shape must lead to its fixture,
 * since that is how contacts are traced back.
 */
#include "platform/physics/world/solver.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/device/log.h"
#include "platform/physics/world/convert.h"
#include "platform/scene/game_time.h"

namespace ironlane::physics {
namespace {

constexpr float touchingDistance = 0.01f;
constexpr float slowestBounce = 1;   ///< Metres a second.
constexpr float fastestShove = 100;  ///< Metres a second; a barrier that moves faster was put somewhere else.
constexpr float seamProbeDepth = 0.03f;

const Fixture& fixtureOf(const btCollisionShape& shape) {
    return *static_cast<const Fixture*>(shape.getUserPointer());
}

const Fixture& fixtureOf(const btCollisionObject* object, int child) {
    const btCollisionShape& shape = *object->getCollisionShape();
    return fixtureOf(shape.isCompound() ? *static_cast<const btCompoundShape&>(shape).getChildShape(child) : shape);
}

bool shapesMeet(const btCollisionShape* first, const btCollisionShape* second) {
    return fixtureOf(*first).meets(fixtureOf(*second));
}

Contact contactAt(const btPersistentManifold& manifold, int index) {
    const btManifoldPoint& point = manifold.getContactPoint(index);
    // The place comes from the local point, because limitTipping() may have moved the world one.
    return {fixtureOf(manifold.getBody0(), point.m_index0), fixtureOf(manifold.getBody1(), point.m_index1),
            fromBullet(manifold.getBody1()->getWorldTransform() * point.m_localPointB),
            fromBullet(point.m_normalWorldOnB)};
}

/// Moves the place of a hit from the side toward the body's centre of mass.
void limitTipping(const Fixture& fixture, const btCollisionObject& body, btVector3& place) {
    // Changes the lever arm of the impulse: a tipping of 1 leaves the hit where it is, and 0 puts
    // it at the centre of mass, where it cannot turn the body.
    if (fixture.carried) place = body.getWorldTransform().getOrigin().lerp(place, fixture.owner->tipping);
}

}  // namespace

Solver::Solver(const FixtureIndex& fixtures)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &impulses, &configuration), fixtures(fixtures) {
    // These hooks are Bullet globals: one serves a compound against a single shape, the other two
    // compounds.
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = shapesMeet;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    // Body::beginStep() applies gravity itself, body by body.
    setGravity({0, 0, 0});
    // Sleeping objects keep their old box, which is why moveBarrier() updates it by hand.
    setForceUpdateAllAabbs(false);
    getSolverInfo().m_restitutionVelocityThreshold = slowestBounce;
}

bool Solver::hasRoom() const {
    if (getNumCollisionObjects() < capacity) return true;
    Log::error("the physics world is full");
    return false;
}

void Solver::addBarrier(Fixture& fixture) {
    if (!hasRoom()) return;
    // Dropping the pointer also takes the barrier out of the world, so the solver must outlive it.
    fixture.barrier.reset(new btRigidBody(0, nullptr, &fixture.shape.convex()), [this](btRigidBody* barrier) {
        btCollisionWorld::removeCollisionObject(barrier);
        delete barrier;
    });
    fixture.barrier->setWorldTransform(toBullet(fixture.pose));
    fixture.barrier->forceActivationState(ISLAND_SLEEPING);
    addCollisionObject(fixture.barrier.get(), static_cast<int>(layerBit(fixture.layer)),
                       static_cast<int>(fixture.touches));
}

// Needs a barrier, which addBarrier() does not make in a full world.
void Solver::moveBarrier(Fixture& fixture) {
    btRigidBody& barrier = *fixture.barrier;
    // A barrier that has just stopped is still kinematic and passes once more, to become static
    // and sleep again.
    if (!fixture.moved && !barrier.isKinematicObject()) return;
    const Vector3 velocity = fixture.sweep() / Time::fixedStep;
    barrier.setWorldTransform(toBullet(fixture.pose));
    // With a step of 0.02 s, a move of 1 m shoves at 50 m/s, while one of 3 m, at 150, shoves
    // nothing.
    barrier.setLinearVelocity(toBullet(length(velocity) < fastestShove ? velocity : Vector3()));
    barrier.setCollisionFlags(fixture.moved ? btCollisionObject::CF_KINEMATIC_OBJECT
                                            : btCollisionObject::CF_STATIC_OBJECT);
    barrier.forceActivationState(fixture.moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    updateSingleAabb(&barrier);
}

std::vector<Contact> Solver::advance() {
    // With no substeps, Bullet takes exactly one step of this length.
    stepSimulation(Time::fixedStep, 0);
    std::vector<Contact> contacts;
    for (int pair = 0; pair < dispatcher.getNumManifolds(); ++pair) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(pair);
        for (int index = 0; index < manifold.getNumContacts(); ++index) {
            const btManifoldPoint& point = manifold.getContactPoint(index);
            // Bullet also keeps points that are merely near; one counts if it is within 1 cm or
            // carried an impulse.
            if (point.getDistance() > touchingDistance && point.getAppliedImpulse() == 0) continue;
            contacts.push_back(contactAt(manifold, index));
            break;
        }
    }
    return contacts;
}

bool Solver::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto isBarrier = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    };
    return (first->m_collisionFilterGroup & second->m_collisionFilterMask) && !(isBarrier(first) && isBarrier(second));
}

void Solver::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    for (int pair = 0; pair < dispatcher.getNumManifolds(); ++pair) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(pair);
        // Backwards, because removal fills the gap with the last point, which has then been seen
        // already.
        for (int index = manifold.getNumContacts() - 1; index >= 0; --index) {
            btManifoldPoint& point = manifold.getContactPoint(index);
            const Contact contact = contactAt(manifold, index);
            const Collider &first = contact.first.collider, &second = contact.second.collider;
            // The geometric mean: 0.4 against 0.9 gives 0.6.
            point.m_combinedFriction = std::sqrt(first.friction * second.friction);
            point.m_combinedRestitution = std::max(first.bounciness, second.bounciness);
            if (isInSeam(contact.first, fromBullet(point.m_positionWorldOnA), -contact.normal) ||
                isInSeam(contact.second, contact.point, contact.normal)) {
                manifold.removeContactPoint(index);
            } else if (std::abs(contact.normal.y) < 0.5f) {
                // A normal more than 60 degrees from the vertical means a hit from the side.
                limitTipping(contact.first, *manifold.getBody0(), point.m_positionWorldOnA);
                limitTipping(contact.second, *manifold.getBody1(), point.m_positionWorldOnB);
            }
        }
    }
}

// Looks 3 cm out from the surface. Where another ownerless barrier of the same layer fills that
// place, the face is buried, as between two floor tiles, and a contact on it would trip a body
// sliding across.
bool Solver::isInSeam(const Fixture& fixture, Vector3 point, Vector3 normal) const {
    if (fixture.owner || normal.y > 0.99f) return false;
    const Vector3 probe = point + normal * seamProbeDepth;
    bool covered = false;
    fixtures.forEach(layerBit(fixture.layer), Bounds::around(probe), [&](const Fixture& neighbour) {
        covered = covered || (&neighbour != &fixture && neighbour.barrier && !neighbour.owner &&
                              neighbour.shape.contains(neighbour.pose, probe));
    });
    return covered;
}

}  // namespace ironlane::physics
