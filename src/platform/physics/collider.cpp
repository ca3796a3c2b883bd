#include "platform/physics/collider.h"

#include "platform/physics/world/world.h"
#include "platform/scene/fields.h"
#include "platform/scene/globals.h"

namespace ironlane {

using physics::Shape;
using physics::World;

void Collider::setTrigger(bool value) {
    if (value == trigger) return;
    trigger = value;
    changed();
}

void Collider::setCentre(Vector3 value) {
    offset = value;
    changed();
}

RigidBody* Collider::body() const {
    return object().componentInParents<RigidBody>();
}

Vector3 Collider::closestPoint(Vector3 point) const {
    return World::shapeOf(*this).closestPoint(World::poseOf(*this), point);
}

void Collider::ignore(Collider& other) {
    ignored.emplace_back(other);
    other.ignored.emplace_back(this);
    changed();
}

bool Collider::ignores(const Collider& other) const {
    return std::ranges::find(ignored, other.id(), &Ref<Collider>::id) != ignored.end();
}

void Collider::loadFields(const Fields& fields) {
    fields.read("center", offset);
    fields.read("trigger", trigger);
    fields.read("friction", friction);
    fields.read("bounciness", bounciness);
}

void Collider::changed() {
    if (!isLive()) return;
    onDisable();
    onEnable();
}

void Collider::onEnable() {
    global<World>().add(*this);
}

void Collider::onDisable() {
    global<World>().remove(*this);
}

void BoxCollider::setSize(Vector3 value) {
    extent = value;
    changed();
}

void BoxCollider::loadFields(const Fields& fields) {
    Collider::loadFields(fields);
    fields.read("size", extent);
}

Shape BoxCollider::makeShape(Vector3 scale) const {
    return Shape::box(extent * scale / 2.0f);
}

void SphereCollider::setRadius(float value) {
    radius = value;
    changed();
}

void SphereCollider::loadFields(const Fields& fields) {
    Collider::loadFields(fields);
    fields.read("radius", radius);
}

Shape SphereCollider::makeShape(Vector3 scale) const {
    scale = glm::abs(scale);
    return Shape::sphere(radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::loadFields(const Fields& fields) {
    Collider::loadFields(fields);
    fields.read("radius", radius);
    fields.read("height", height);
    fields.read("axis", axis, {"x", "y", "z"});
}

Shape CapsuleCollider::makeShape(Vector3 scale) const {
    scale = glm::abs(scale);
    return Shape::capsule(radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]), height * scale[axis], axis);
}

void HullCollider::setPoints(std::vector<Vector3> value) {
    points = std::move(value);
    changed();
}

void HullCollider::loadFields(const Fields& fields) {
    Collider::loadFields(fields);
    fields.read("points", points);
    if (points.size() < 4) fields.reject("points");
}

Shape HullCollider::makeShape(Vector3 scale) const {
    std::vector<Vector3> scaled = points;
    for (Vector3& point : scaled) point *= scale;
    return Shape::hull(scaled);
}

}  // namespace ironlane
