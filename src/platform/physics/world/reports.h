#pragma once

#include <set>

#include "platform/physics/world/fixture.h"

namespace ironlane::physics {

/// Gathers the touches of one step and tells both sides, as an enter or as a stay.
class Reports {
public:
    struct Entry {
        Ref<Collider> first;
        Ref<Collider> second;
        bool trigger = false;
        Vector3 relativeVelocity;  ///< The second's less the first's.
        Vector3 point;
        Vector3 normal;  ///< From the second toward the first.
    };

    bool has(const Collider& first, const Collider& second) const { return touching.contains(key(first, second)); }
    /// A pair counts once a step.
    void add(const Entry& entry);
    /// Those of the step before.
    const std::vector<Entry>& earlier() const { return earlierEntries; }
    /// Runs the callbacks, which may change anything, and ends the step.
    void deliver();

private:
    using Key = std::pair<ObjectId, ObjectId>;
    static Key key(const Collider& first, const Collider& second) { return std::minmax({first.id(), second.id()}); }

    std::vector<Entry> entries;
    std::vector<Entry> earlierEntries;
    std::set<Key> touching;
    std::set<Key> touchingEarlier;
};

}  // namespace ironlane::physics
