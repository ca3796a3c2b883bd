/*
 * Turns the wheels of one body into impulses on its motion. The constructor collects the struts
 * and shares the body's mass among them; after that each step needs `pressSprings` before gravity
 * and `holdRoad` after it. The two halves meet in the strut: the ground and load that the first
 * leaves there are what the second stops bumps against and grips with. Impulses go to the body
 * alone, and the ground gets no push in return.
 */
#include "platform/physics/world/suspension.h"

#include "platform/scene/game_time.h"

namespace ironlane::physics {
namespace {

constexpr float step = Time::fixedStep;
constexpr int bumpPasses = 6;
constexpr float fastestRecovery = 1.5f;   ///< Metres a second at which a bottomed-out spring is lifted.
constexpr float leastUprightness = 0.3f;  ///< Of the ground's normal along the body's up: steeper ground is a wall.
constexpr float slowestRoll = 4;          ///< Metres a second; slip is measured against no less.
constexpr float mostWheelspin = 10;  ///< Metres a second that the motor can turn a wheel faster than the body goes.

}  // namespace

Suspension::Suspension(RigidBody& body, Motion& motion) : body(body), motion(motion) {
    for (WheelCollider* wheel : body.object().componentsInChildren<WheelCollider>(false)) {
        const SceneObject& node = wheel->object();
        // The search also reaches wheels below a nested body; they belong to that one, the nearest
        // above them.
        if (!wheel->isLive() || node.componentInParents<RigidBody>() != &body) continue;
        struts.push_back({*wheel, poseInBody(node, {}, body.object()).position, std::abs(node.worldScale().y)});
    }
    shareWeight();
}

// Four wheels at z = 1 and z = -1 with the centre of mass at z = 0.2 have a spread of 4, so each
// front wheel takes 1/4 + 0.05 of the mass and each rear one 1/4 - 0.05.
void Suspension::shareWeight() {
    // The evenest shares that balance about the centre of mass, so that any layout of wheels stands level.
    const auto count = static_cast<float>(struts.size());
    Vector3 middle, spread;
    for (const Strut& strut : struts) middle += strut.hub / count;
    for (const Strut& strut : struts) spread += (strut.hub - middle) * (strut.hub - middle);
    for (Strut& strut : struts) {
        // Wheels that stand in one line have no spread across it, and the floor of 0.01 keeps that
        // from dividing by zero.
        const Vector3 lever = (motion.localCentre - middle) * (strut.hub - middle) / glm::max(spread, 0.01f);
        // A centre of mass outside the wheels would give some of them a negative share, hence the
        // lower limit.
        strut.sprungMass = motion.mass * clamp(1 / count + lever.x + lever.z, 0.1f / count, 1);
    }
}

void Suspension::pressSprings(const FixtureIndex& fixtures) {
    // All springs answer the same motion, so that none is favoured by coming first.
    for (Strut& strut : struts) {
        findGround(strut, fixtures);
        strut.load = springImpulse(strut);
        strut.bump = 0;
    }
    for (const Strut& strut : struts) {
        if (strut.ground) motion.applyImpulse(strut.ground->normal * strut.load, strut.ground->point);
    }
}

void Suspension::findGround(Strut& strut, const FixtureIndex& fixtures) const {
    const Vector3 up = motion.pose.rotation * Axis::up;
    const Vector3 hub = motion.pose.toWorld(strut.hub);
    // With radius 0.5 and travel 0.2 the ray starts 0.7 above the hub, so that ground is still
    // found under a fully pressed spring. Ground 1.2 down the ray means rest; at 1.1 the
    // compression is 0.1.
    const float lift = strut.travel() + strut.radius();
    const float restDistance = lift + strut.radius();
    // The ray reaches further by what the hub drops in this step, so that `stopBump` knows of
    // ground that the wheel is about to hit.
    const float fall = std::max(0.0f, -dot(motion.velocityAt(hub), up) * step);
    strut.ground = fixtures.castRay(hub + up * lift, -up, restDistance + strut.travel() + fall,
                                    Layers::touching(strut.wheel.object().layer()),
                                    [&](const Fixture& fixture) { return !fixture.trigger && fixture.owner != &body; });
    if (strut.ground && dot(strut.ground->normal, up) < leastUprightness) strut.ground.reset();

    strut.compression = strut.ground ? restDistance - strut.ground->distance : -strut.travel();
    strut.wheel.compression = clamp(strut.compression, -strut.travel(), strut.travel());
    // Ground found only through that extra reach isn't touched yet: it counts for the bump stop,
    // but gives neither spring force nor grip.
    strut.wheel.ground = strut.compression > -strut.travel() ? strut.ground : std::nullopt;
}

// At compression 0 the spring gives just the weight of its sprung mass, so a level body at rest
// keeps its hubs at their rest height. Rate and damping are per kilogram, so the same settings
// suit light and heavy bodies.
float Suspension::springImpulse(const Strut& strut) const {
    if (!strut.wheel.ground) return 0;
    const float rate = 2 * pi * strut.wheel.springFrequency;
    const float spring = gravity + rate * rate * strut.wheel.compression;
    if (spring <= 0) return 0;
    const float closing = -dot(motion.velocityAt(strut.ground->point), strut.ground->normal);
    // In a fast rebound the damper would outweigh the spring and pull, but the ground can only
    // push.
    return strut.sprungMass * std::max(0.0f, spring + 2 * strut.wheel.springDamping * rate * closing) * step;
}

void Suspension::holdRoad() {
    // A push at one wheel changes the speed at the others, so the passes repeat to let them agree.
    // Rolling waits for the end because grip depends on the final load.
    for (int pass = 0; pass < bumpPasses; ++pass) {
        for (Strut& strut : struts) stopBump(strut);
    }
    for (Strut& strut : struts) roll(strut);
}

void Suspension::stopBump(Strut& strut) {
    if (!strut.ground) return;
    const auto& [collider, point, normal, distance] = *strut.ground;
    // The closing speed that would use up the rest of the travel by the end of the step. Beyond
    // the travel it is negative, which makes the body rise, though no faster than the recovery
    // speed.
    const float allowed = std::max((strut.travel() - strut.compression) / step, -fastestRecovery);
    const float excess = -dot(motion.velocityAt(point), normal) - allowed;
    // A later pass may take back what earlier ones gave but no more: with 300 given, a wish for
    // -500 becomes -300, so the stop as a whole doesn't pull.
    const float impulse = std::max(excess * motion.massAlong(normal, point), -strut.bump);
    strut.bump += impulse;
    strut.load += impulse;
    motion.applyImpulse(normal * impulse, point);
}

// Settles the rim first, then exchanges one impulse with the road ahead and one aside. The rim has
// half the wheel's mass because a solid disc's inertia is half its mass times its radius squared.
// A wheel in the air goes the same way with no load, so it spins without pushing the body.
void Suspension::roll(Strut& strut) {
    WheelCollider& wheel = strut.wheel;
    const Vector3 point = wheel.ground ? wheel.ground->point : motion.pose.toWorld(strut.hub);
    const Vector3 normal = wheel.ground ? wheel.ground->normal : motion.pose.rotation * Axis::up;
    const Vector3 ahead = normalized(cross(motion.pose.rotation * Axis::right, normal));
    const Vector3 aside = cross(normal, ahead);
    const float load = wheel.ground ? strut.load : 0;
    const float speed = dot(motion.velocityAt(point), ahead);
    const float slipScale = std::max(std::abs(speed), slowestRoll);

    // The wheel counts as a mass at its rim, and every force as the impulse of one step.
    const float rimMass = wheel.mass / 2, radius = strut.radius();
    float rim = wheel.ground && wheel.forwardFriction.stiffness == 0 ? speed : wheel.rimSpeed.value_or(speed);
    const float grip = wheel.forwardFriction.grip(std::abs(rim - speed) / slipScale) * load;
    const float brake = wheel.brakeTorque / radius * step;
    rim += wheel.motorTorque / radius * step / rimMass;
    // Dividing instead of subtracting lets strong damping slow the rim without ever reversing it.
    rim /= 1 + wheel.damping * step / (rimMass * radius * radius);

    const float bodyMass = motion.massAlong(ahead, point);
    // The brake aims at the rim momentum that leaves both wheel and body at rest. With speed 2,
    // body mass 300, rim mass 10 and enough grip and brake, the rim is brought to -60, the
    // traction below comes to -600, and the rim ends at 0.
    const float toStandStill = clamp(-speed * bodyMass, -grip, grip);
    rim += clamp(toStandStill - rim * rimMass, -brake, brake) / rimMass;
    // The impulse after which rim and road would move at one speed, cut to what the grip can pass
    // on.
    const float traction = clamp((rim - speed) / (1 / rimMass + 1 / bodyMass), -grip, grip);
    rim -= traction / rimMass;
    motion.applyImpulse(ahead * traction, point);

    // Measured anew, because traction away from the centre of mass may have turned the body.
    const float slide = dot(motion.velocityAt(point), aside);
    const float sideGrip = wheel.sidewaysFriction.grip(std::abs(slide) / slipScale) * load;
    motion.applyImpulse(aside * clamp(-slide * motion.massAlong(aside, point), -sideGrip, sideGrip), point);

    if (wheel.motorTorque != 0) rim = clamp(rim, speed - mostWheelspin, speed + mostWheelspin);
    wheel.rimSpeed = rim;
    wheel.rolled = std::fmod(wheel.rolled + rim / radius * step, 2 * pi);
}

}  // namespace ironlane::physics
