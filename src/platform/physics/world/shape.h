#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/common.hpp>

#include "platform/physics/motion.h"

class btConvexShape;

namespace ironlane::physics {

/// A box along the world's axes.
struct Bounds {
    Vector3 low;
    Vector3 high;

    static Bounds around(Vector3 point) { return {point, point}; }
    /// Everything that it passes through on that move.
    Bounds swept(Vector3 move) const { return {glm::min(low, low + move), glm::max(high, high + move)}; }
    Bounds joined(const Bounds& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }

    bool overlaps(const Bounds& other) const {
        return low.z <= other.high.z && other.low.z <= high.z && low.x <= other.high.x && other.low.x <= high.x &&
               low.y <= other.high.y && other.low.y <= high.y;
    }
};

/// A place on a shape's surface, and how far away it is.
struct Touch {
    float distance = 0;
    Vector3 point;
    Vector3 normal;
};

/// A convex volume in its true size, and the questions that it answers when it stands at a pose.
class Shape {
public:
    static Shape box(Vector3 halfSize);
    static Shape sphere(float radius);
    static Shape capsule(float radius, float height, int axis);
    static Shape hull(const std::vector<Vector3>& points);

    btConvexShape& convex() const { return *volume; }
    Bounds bounds(const Pose& pose) const;
    /// Half of its thinnest extent.
    float innerRadius() const;

    bool contains(const Pose& pose, Vector3 point) const;
    Vector3 closestPoint(const Pose& pose, Vector3 point) const;
    /// Where a ray from outside enters it. `direction` is a unit vector, here and below.
    std::optional<Touch> hitByRay(const Pose& pose, Vector3 from, Vector3 direction, float reach) const;
    /// Where a moving shape first touches it: at distance 0 when the two overlap from the start.
    std::optional<Touch> hitByShape(const Pose& pose, const Shape& mover, Pose from, Vector3 direction,
                                    float reach) const;

private:
    struct Face {
        Vector3 normal;
        float offset;  ///< From the origin, along the normal.
    };

    explicit Shape(std::shared_ptr<btConvexShape> volume) : volume(std::move(volume)) {}

    /// Its point nearest to the other shape; nothing when they overlap deeply.
    std::optional<Touch> nearestTo(const Pose& pose, const Shape& other, const Pose& otherPose) const;
    std::optional<Touch> clipRay(Vector3 from, Vector3 direction, float reach) const;

    std::shared_ptr<btConvexShape> volume;
    std::vector<Face> faces;  ///< Of a box or hull. Wheels need the exact normals that only these give.
};

}  // namespace ironlane::physics
