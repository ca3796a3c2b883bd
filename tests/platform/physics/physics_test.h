#pragma once

#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ironlane {

/// Runs one physics step a frame.
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { framesPerSecond = 50; }

    static BoxCollider& box(Vector3 position, Vector3 size, SceneObject* parent = nullptr) {
        auto& collider = SceneObject::create("box", parent).addComponent<BoxCollider>();
        collider.object().setLocalPosition(position);
        collider.setSize(size);
        return collider;
    }

    static RigidBody& crate(Vector3 position, Vector3 size = Vector3(1)) {
        return box(position, size).object().addComponent<RigidBody>();
    }

    /// Blocks end to end from z = -20, with their tops at y = 0.
    static void layRoad(int blocks = 1) {
        for (int block = 0; block < blocks; ++block) box({0, -1, 40 * block}, {40, 2, 40});
    }
};

}  // namespace ironlane
