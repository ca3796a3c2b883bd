#include "platform/physics/rigid_body.h"

#include "platform/physics/world/world.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"

namespace ironlane {

using physics::World;

namespace {

constexpr float leastMass = 0.001f;

}  // namespace

void RigidBody::setKinematic(bool value) {
    if (value == kinematic) return;
    kinematic = value;
    followObject();
    motion.pose = previous = shown;
    motion.velocity = motion.spin = {};
    rejoin();
}

void RigidBody::setDetectsCollisions(bool value) {
    if (value == detecting) return;
    detecting = value;
    rejoin();
}

void RigidBody::setMass(float kilograms) {
    motion.mass = std::max(kilograms, leastMass);
    global<World>().rebuild(*this);
}

void RigidBody::setCentreOfMass(Vector3 centre) {
    centreOfMass = centre;
    global<World>().rebuild(*this);
}

void RigidBody::freezeRotation(FrozenAxes axes) {
    frozen = axes;
    global<World>().rebuild(*this);
}

void RigidBody::setVelocity(Vector3 value) {
    if (kinematic) return;
    motion.velocity = value;
    sleeping = false;
}

void RigidBody::setAngularVelocity(Vector3 value) {
    if (kinematic) return;
    motion.spin = value;
    sleeping = false;
}

Vector3 RigidBody::position() {
    followObject();
    return motion.pose.position;
}

Quat RigidBody::rotation() {
    followObject();
    return motion.pose.rotation;
}

void RigidBody::setRotation(const Quat& value) {
    if (kinematic) return object().setRotation(value);
    followObject();
    motion.pose.rotation = value;
    sleeping = false;
}

void RigidBody::applyForceAt(Vector3 force, Vector3 point) {
    if (prepareForPush()) motion.applyImpulse(force * Time::fixedStep, point);
}

void RigidBody::changeVelocityAt(Vector3 change, Vector3 point) {
    if (prepareForPush()) motion.applyImpulse(change * mass(), point);
}

void RigidBody::addLocalSpin(Vector3 change) {
    setAngularVelocity(motion.spin + rotation() * change);
}

void RigidBody::applyBlast(float speed, Vector3 centre, float radius) {
    if (!prepareForPush()) return;
    const Vector3 away = motion.centre() - centre;
    motion.velocity += normalized(away) * speed * inverseLerp(radius, 0, length(away));
}

void RigidBody::loadFields(const Fields& fields) {
    fields.read("mass", motion.mass);
    motion.mass = std::max(motion.mass, leastMass);
    fields.read("drag", drag);
    fields.read("angularDrag", angularDrag);
    fields.read("maxAngularSpeed", maxAngularSpeed);
    fields.read("tipping", tipping);
    fields.read("gravity", useGravity);
    fields.read("kinematic", kinematic);
    fields.read("interpolate", interpolate);
    if (fields.raw("inertiaBox")) fields.read("inertiaBox", inertiaBox.emplace(1));
}

void RigidBody::rejoin() {
    auto& world = global<World>();
    world.rebuild(*this);
    for (Collider* collider : object().componentsInChildren<Collider>()) {
        world.remove(*collider);
        world.add(*collider);
    }
}

bool RigidBody::prepareForPush() {
    if (kinematic) return false;
    global<World>().admitArrivals();
    followObject();
    sleeping = false;
    return true;
}

void RigidBody::followObject() {
    const SceneObject& node = object();
    if (node.worldVersion() == shownVersion) return;
    shownVersion = node.worldVersion();
    const physics::Pose seen{node.position(), node.rotation()};
    if (seen.position != shown.position) motion.pose.position = previous.position = seen.position;
    if (seen.rotation != shown.rotation) motion.pose.rotation = previous.rotation = seen.rotation;
    sleeping = sleeping && seen == shown;
    shown = seen;
}

void RigidBody::show(const physics::Pose& pose) {
    SceneObject& node = object();
    if (node.worldVersion() == shownVersion && pose == shown) return;
    node.setPosition(pose.position);
    node.setRotation(pose.rotation);
    shown = {node.position(), node.rotation()};
    shownVersion = node.worldVersion();
}

}  // namespace ironlane
