/*
 * Wraps a body's fixtures in one Bullet compound and carries its motion into the solver and back.
 * In a step, beginStep() applies drag, gravity and wheels and writes the result to `rigid`, the
 * solver advances, endStep() reads it back, and preventTunnelling() corrects the new pose. The
 * motion's pose stands at the object's origin while Bullet's stands at the centre of mass, so
 * `localCentre` is added or taken off between them.
 */
#include "platform/physics/world/body.h"

#include "platform/physics/ball_joint.h"
#include "platform/physics/world/convert.h"
#include "platform/scene/game_time.h"

namespace ironlane::physics {
namespace {

constexpr float restingSpeed = 0.15f;  ///< Metres a second.
constexpr float restingSpin = 0.25f;   ///< Radians a second.
constexpr float timeToSleep = 0.4f;    ///< Seconds at rest.

Vector3 freeAxes(FrozenAxes frozen) {
    return {!frozen.x, !frozen.y, !frozen.z};
}

}  // namespace

// weigh() runs while the members are being initialised: it reads `owner` and `fixtures` and fills
// `solids`, so these must stay declared before `motion`, and `rigid` after it.
Body::Body(RigidBody& owner, std::vector<Fixture*> carried, Solver& solver)
    : owner(owner), solver(solver), fixtures(std::move(carried)), motion(weigh()), suspension(owner, motion),
      rigid(motion.mass, nullptr, &compound, {1, 1, 1}) {
    for (const SceneObject* node = owner.object().parent(); node; node = node->parent()) ++depth;
    LayerMask layers = 0, touches = 0;
    for (const Fixture* solid : solids) {
        compound.addChildShape(toBullet(aboutCentre(solid->inBody)), &solid->shape.convex());
        layers |= layerBit(solid->layer);
        touches |= solid->touches;
    }
    owner.followObject();
    owner.simulation = this;
    owner.sleeping = false;
    rigid.setFlags(0);
    rigid.setInvInertiaDiagLocal(toBullet(motion.inverseInertia));
    rigid.setCenterOfMassTransform(toBullet(Pose{motion.centre(), motion.pose.rotation}));
    rigid.setSleepingThresholds(restingSpeed, restingSpin);
    solver.addRigidBody(&rigid, static_cast<int>(layers), static_cast<int>(touches));
    // Forced, so that the activate() in beginStep() cannot bring normal sleeping back.
    if (suspension.hasWheels()) rigid.forceActivationState(DISABLE_DEACTIVATION);
}

Body::~Body() {
    // The constraint refers to `rigid`, so it leaves the world first.
    if (joint) solver.removeConstraint(joint.get());
    solver.removeRigidBody(&rigid);
    owner.simulation = nullptr;
}

// Takes the body for a solid box: a mass of 12 and a size of 1 by 2 by 3 give an inertia of (13,
// 10, 5). Triggers add nothing, and without any solid a unit cube stands in.
Motion& Body::weigh() {
    std::optional<Bounds> whole;
    for (Fixture* fixture : fixtures) {
        if (fixture->trigger) continue;
        solids.push_back(fixture);
        const Bounds part = fixture->shape.bounds(fixture->inBody);
        whole = whole ? whole->joined(part) : part;
    }
    const Bounds box = whole.value_or(Bounds{Vector3(-0.5f), Vector3(0.5f)});
    const Vector3 scale = owner.object().worldScale();
    const Vector3 size = owner.inertiaBox ? *owner.inertiaBox * scale : box.high - box.low;
    // Counts an extent below 0.1 m as 0.1 m, which keeps a thin body's inertia away from zero.
    const Vector3 square = glm::max(size * size, 0.01f);
    const Vector3 inertia = owner.mass() / 12 * Vector3(square.y + square.z, square.x + square.z, square.x + square.y);
    owner.motion.localCentre = owner.centreOfMass ? *owner.centreOfMass * scale : (box.low + box.high) / 2.0f;
    owner.motion.inverseInertia = freeAxes(owner.frozen) / inertia;
    return owner.motion;
}

void Body::connect() {
    const auto* ball = owner.object().component<BallJoint>();
    if (joint || !ball || !ball->isLive() || !ball->connected) return;
    Body* other = ball->connected->simulation;
    if (!other || other == this) return;
    // The constraint twists about the x of its frames.
    const Quat limb = rotationBetween(Axis::right, ball->axis);
    const Pose socket{other->motion.pose.toLocal(motion.pose.position), ball->restRotation() * limb};
    // The other body goes in as A, which disconnect() relies on.
    auto cone = std::make_unique<btConeTwistConstraint>(other->rigid, rigid, toBullet(other->aboutCentre(socket)),
                                                        toBullet(aboutCentre({{}, limb})));
    cone->setLimit(ball->swing * radiansPerDegree, ball->swing * radiansPerDegree, ball->twist * radiansPerDegree);
    joint = std::move(cone);
    solver.addConstraint(joint.get(), true);
}

void Body::disconnect(const Body& other) {
    if (!joint || &joint->getRigidBodyA() != &other.rigid) return;
    solver.removeConstraint(joint.get());
    joint.reset();
}

void Body::placeFixtures() {
    int child = 0;
    for (Fixture* fixture : fixtures) {
        const Pose inBody = poseInBody(fixture->collider.object(), fixture->collider.centre(), owner.object());
        if (!fixture->trigger && inBody != fixture->inBody)
            compound.updateChildTransform(child, toBullet(aboutCentre(inBody)));
        // Triggers have no child in the compound: solid, trigger, solid use the children 0 and 1.
        child += !fixture->trigger;
        fixture->inBody = inBody;
        fixture->moveTo(motion.pose * inBody);
    }
}

void Body::beginStep(const FixtureIndex& world) {
    owner.previous = motion.pose;
    if (owner.sleeping) return;
    for (Fixture* fixture : fixtures) fixture->settle();
    if (!rigid.isActive() || length(motion.velocity) > restingSpeed || length(motion.spin) > restingSpin)
        rigid.activate();

    const Quat& rotation = motion.pose.rotation;
    // Frozen axes are the body's own, so the spin is turned into its frame and back; pinned axes
    // are the world's.
    motion.spin = rotation * (freeAxes(owner.frozen) * (conjugate(rotation) * motion.spin));
    if (const float spin = length(motion.spin); spin > owner.maxAngularSpeed)
        motion.spin *= owner.maxAngularSpeed / spin;
    motion.spin *= clamp01(1 - owner.angularDrag * Time::fixedStep);
    motion.velocity *= clamp01(1 - owner.drag * Time::fixedStep);
    suspension.pressSprings(world);
    if (owner.useGravity) motion.velocity.y -= gravity * Time::fixedStep;
    suspension.holdRoad();
    // After gravity and wheels, so that nothing they add along a pinned axis survives.
    motion.velocity *= freeAxes(owner.pinned);

    rigid.setLinearFactor(toBullet(freeAxes(owner.pinned)));
    rigid.setCenterOfMassTransform(toBullet(Pose{motion.centre(), rotation}));
    rigid.setLinearVelocity(toBullet(motion.velocity));
    rigid.setAngularVelocity(toBullet(motion.spin));
}

void Body::endStep() {
    owner.sleeping = !rigid.isActive();
    motion.velocity = fromBullet(rigid.getLinearVelocity());
    motion.spin = fromBullet(rigid.getAngularVelocity());
    if (owner.sleeping) return;
    motion.pose = fromBullet(rigid.getCenterOfMassTransform()) * Pose{-motion.localCentre};
    // Bullet's default wait before sleep is longer; the huge time ends it after 0.4 s.
    if (rigid.getDeactivationTime() > timeToSleep) rigid.setDeactivationTime(BT_LARGE_FLOAT);
    placeFixtures();
}

// Casts the way of each solid's centre, relative to the other's, against the other where it stands
// now. Moving along +x with a clearance of 0.2, past a wall face at x = 10 to an end at x = 11,
// the retreat is 1.2, to x = 9.8: a shallow overlap on the near side, which the solver can push
// out.
void Body::preventTunnelling(const FixtureIndex& world) {
    for (const Fixture* solid : solids) {
        const float clearance = solid->shape.innerRadius() / 2;
        if (length(solid->sweep()) < clearance) continue;
        Vector3 retreat;
        world.forEach(solid->touches, solid->bounds, [&](const Fixture& other) {
            // Only barriers and heavier bodies push this one back, so of two bodies one at most
            // yields.
            if (other.trigger || !solid->meets(other) || (other.carried && other.owner->mass() <= motion.mass)) return;
            const Vector3 way = solid->sweep() - other.sweep(), end = solid->pose.position;
            const auto entry = other.shape.hitByRay(other.pose, end - way, normalized(way), length(way));
            if (!entry) return;
            const Vector3 back = entry->normal * (dot(entry->point - end, entry->normal) + clearance);
            if (length(back) > length(retreat)) retreat = back;
        });
        if (retreat == Vector3()) continue;
        // `rigid` gets this pose at the next beginStep().
        motion.pose.position += retreat;
        placeFixtures();
    }
}

}  // namespace ironlane::physics
