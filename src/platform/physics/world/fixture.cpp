/*
 * Tracks where a fixture has moved since it last settled, and decides which fixtures may touch.
 */
#include "platform/physics/world/fixture.h"

namespace ironlane::physics {
namespace {

/// Metres: more than the fastest bullet flies in the longest frame.
constexpr float longestSweep = 20;

}  // namespace

void Fixture::moveTo(const Pose& next) {
    if (next == pose) return;
    pose = next;
    moved = true;
    if (length(sweep()) > longestSweep) stepStart = pose.position;
    // Reaches back to `stepStart`, so a fast fixture is found anywhere along its way.
    bounds = shape.bounds(pose).swept(-sweep());
}

void Fixture::settle() {
    stepStart = pose.position;
    bounds = shape.bounds(pose);
}

bool Fixture::meets(const Fixture& other) const {
    // Only this side's mask is asked.
    if (this == &other || !(touches & layerBit(other.layer))) return false;
    return (!owner || owner.get() != other.owner.get()) && !collider.ignores(other.collider);
}

Pose poseInBody(const SceneObject& node, Vector3 point, const SceneObject& body) {
    Pose pose{point};
    for (const SceneObject* link = &node; link != &body; link = link->parent()) {
        // Each level scales the offset before turning it; the body's own scale comes last, and its
        // rotation not at all.
        pose.position *= link->localScale();
        pose = Pose{link->localPosition(), link->localRotation()} * pose;
    }
    pose.position *= body.worldScale();
    return pose;
}

}  // namespace ironlane::physics
