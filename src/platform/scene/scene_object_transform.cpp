/*
 * Converts between local and world transforms and caches the world side. Setters write the local
 * pose and mark the object and its subtree stale; a read of a stale pose recomputes it, parents
 * first.
 */
#include <glm/matrix.hpp>

#include "platform/scene/scene_object.h"

namespace ironlane {

void SceneObject::setLocalPosition(Vector3 position) {
    local.position = position;
    moved();
}

void SceneObject::setLocalRotation(const Quat& rotation) {
    local.rotation = rotation;
    moved();
}

void SceneObject::setLocalScale(Vector3 scale) {
    local.scale = scale;
    moved();
}

void SceneObject::setPosition(Vector3 position) {
    setLocalPosition(above ? above->pointToLocal(position) : position);
}

void SceneObject::setRotation(const Quat& rotation) {
    // For unit quaternions the conjugate is the inverse; normalizing keeps rounding errors from
    // building up.
    setLocalRotation(normalize(above ? conjugate(above->rotation()) * rotation : rotation));
}

void SceneObject::setForward(Vector3 direction, Vector3 up) {
    if (normalized(direction) != Vector3()) setRotation(lookRotation(direction, up));
}

const Matrix4& SceneObject::localToWorld() const {
    worldPose();
    return matrix;
}

Vector3 SceneObject::pointToWorld(Vector3 localPoint) const {
    return localToWorld() * Vector4(localPoint, 1);
}

Vector3 SceneObject::pointToLocal(Vector3 worldPoint) const {
    const glm::mat3 axes(localToWorld());
    // localToWorld() has just refreshed world.position. An object at x 10 with scale 2 maps world
    // x 14 to local 2; a flattened one has no inverse and yields the origin.
    return determinant(axes) == 0 ? Vector3() : inverse(axes) * (worldPoint - world.position);
}

std::uint32_t SceneObject::worldVersion() const {
    worldPose();
    return worldRefreshes;
}

void SceneObject::moved() {
    markStale();
}

void SceneObject::markStale() {
    // Everything below a stale object is stale too, because worldPose refreshes parents first, so
    // the walk can stop here.
    if (stale) return;
    stale = true;
    for (SceneObject* child : below) child->markStale();
}

const SceneObject::Pose& SceneObject::worldPose() const {
    if (!stale) return world;
    matrix = composeMatrix(local.position, local.rotation, local.scale);
    world = local;
    if (above) {
        const Pose& outer = above->worldPose();
        matrix = above->matrix * matrix;
        world = {matrix[3], outer.rotation * local.rotation, outer.scale * local.scale};
    }
    // Counts recomputations, not writes: three writes between two reads add one.
    ++worldRefreshes;
    stale = false;
    return world;
}

}  // namespace ironlane
