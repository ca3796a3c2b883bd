/*
 * Turns the touches of one step into enter and stay callbacks for both sides. add() keeps the
 * first entry of a pair, and deliver() compares the pairs with those of the step before, then
 * makes this step the earlier one.
 */
#include "platform/physics/world/reports.h"

#include <utility>

#include "platform/physics/collision.h"

namespace ironlane::physics {
namespace {

/// One side of a touch. Memory outlasts the frame, so these stay usable whatever the callbacks destroy.
struct Side {
    // A collider without a body is its own root.
    explicit Side(Collider& collider)
        : collider(collider), root(collider.body() ? collider.body()->object() : collider.object()) {}

    template <class Callback, class Argument>
    void tell(Callback callback, Argument&& argument) const {
        collider.object().notify(callback, argument);
        // A collider on the body's own object would otherwise be told twice.
        if (&root != &collider.object()) root.notify(callback, argument);
    }

    Collider& collider;
    SceneObject& root;
};

}  // namespace

void Reports::add(const Entry& entry) {
    if (touching.insert(key(*entry.first, *entry.second)).second) entries.push_back(entry);
}

void Reports::deliver() {
    for (const Entry& entry : entries) {
        // A callback for an earlier entry may have destroyed either side.
        if (!entry.first || !entry.second || !entry.first->isLive() || !entry.second->isLive()) continue;
        const bool stay = touchingEarlier.contains(key(*entry.first, *entry.second));
        const Side first(*entry.first), second(*entry.second);
        if (entry.trigger) {
            const auto callback = stay ? &Component::onTriggerStay : &Component::onTriggerEnter;
            first.tell(callback, second.collider);
            second.tell(callback, first.collider);
        } else {
            const auto callback = stay ? &Component::onCollisionStay : &Component::onCollisionEnter;
            const Vector3 velocity = entry.relativeVelocity;
            first.tell(callback, Collision{second.collider, second.root, velocity, entry.point, entry.normal});
            // The second side sees the same touch turned round: a velocity of (3, 0, 0) becomes
            // (-3, 0, 0).
            second.tell(callback, Collision{first.collider, first.root, -velocity, entry.point, -entry.normal});
        }
    }
    earlierEntries = std::exchange(entries, {});
    touchingEarlier = std::exchange(touching, {});
}

}  // namespace ironlane::physics
