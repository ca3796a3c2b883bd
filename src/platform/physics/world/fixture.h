#pragma once

#include <array>
#include <bit>

#include "platform/physics/casts.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/world/shape.h"

class btRigidBody;

namespace ironlane::physics {

/// A collider while it is in the world.
struct Fixture {
    Collider& collider;
    Shape shape;
    Vector3 scale;         ///< That the shape was made for.
    Ref<RigidBody> owner;  ///< Kinematic or not.
    bool carried;          ///< Its owner is simulated, and moves it; otherwise it follows its object.
    bool trigger;
    int layer;
    LayerMask touches;

    Pose pose;
    Pose inBody;                           ///< When it is carried.
    Vector3 stepStart;                     ///< Where it was when triggers were last checked.
    Bounds bounds;                         ///< Around the whole way from there.
    bool moved = true;                     ///< Since then.
    std::uint32_t version = 0;             ///< Its object's `worldVersion` at `pose`.
    std::shared_ptr<btRigidBody> barrier;  ///< What bodies run into, when it is solid and not carried.

    Vector3 sweep() const { return pose.position - stepStart; }
    /// A jump too long for one frame's travel leaves no trail to hit.
    void moveTo(const Pose& next);
    /// Forgets the way that it came.
    void settle();
    /// Their layers touch, and they are neither one body nor told to ignore each other.
    bool meets(const Fixture& other) const;
};

/// The pose of a point of `node` relative to the object `body` at or above it, in metres.
Pose poseInBody(const SceneObject& node, Vector3 point, const SceneObject& body);

/// Finds fixtures by layer and place. A layer holds few enough to be searched through, always in the same order.
class FixtureIndex {
public:
    void add(Fixture& fixture) { byLayer[fixture.layer].push_back(&fixture); }
    void remove(Fixture& fixture) { std::erase(byLayer[fixture.layer], &fixture); }

    template <class Visit>
    void forEach(LayerMask layers, const Bounds& region, Visit visit) const {
        for (; layers != 0; layers &= layers - 1) {
            for (const Fixture* fixture : byLayer[std::countr_zero(layers)]) {
                if (fixture->bounds.overlaps(region)) visit(*fixture);
            }
        }
    }

    /// The nearest hit on a fixture that `accept` allows. `direction` is a unit vector.
    template <class Accept>
    std::optional<CastHit> castRay(Vector3 from, Vector3 direction, float reach, LayerMask layers,
                                   Accept accept) const {
        std::optional<CastHit> hit;
        forEach(layers, Bounds::around(from).swept(direction * reach), [&](const Fixture& fixture) {
            if (!accept(fixture)) return;
            if (const auto touch = fixture.shape.hitByRay(fixture.pose, from, direction, hit ? hit->distance : reach))
                hit = CastHit{fixture.collider, touch->point, touch->normal, touch->distance};
        });
        return hit;
    }

private:
    std::array<std::vector<Fixture*>, 32> byLayer;
};

}  // namespace ironlane::physics
