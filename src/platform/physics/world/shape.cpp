/*
 * Answers distance, ray and sweep questions about convex volumes. Boxes and solid hulls also carry
 * their planes in `faces`, which contains() and hitByRay() use; spheres, capsules and flat hulls
 * have none and go through nearestTo(), Bullet's closest-point search, with a tiny sphere for the
 * point. hitByShape() repeats that search as the mover advances.
 */
#include "platform/physics/world/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btGeometryUtil.h>

#include "platform/physics/world/convert.h"

namespace ironlane::physics {
namespace {

/// Metres below which two things count as touching.
constexpr float tolerance = 0.002f;
constexpr float hullMargin = 0.01f;
constexpr int maxAdvances = 24;

// Stands for a point. sphere() raises its radius to 2 mm, so a point that close to a round shape
// counts as inside, as the tolerance in contains() does for planes.
const Shape& speck() {
    static const Shape shape = Shape::sphere(0);
    return shape;
}

}  // namespace

Shape Shape::box(Vector3 halfSize) {
    // A mirrored size loses its sign, and a flat one gets some thickness.
    halfSize = glm::max(glm::abs(halfSize), tolerance);
    Shape shape(std::make_shared<btBoxShape>(toBullet(halfSize)));
    for (Vector3 axis : {Axis::right, Axis::up, Axis::forward}) {
        shape.faces.push_back({axis, dot(axis, halfSize)});
        shape.faces.push_back({-axis, dot(axis, halfSize)});
    }
    return shape;
}

Shape Shape::sphere(float radius) {
    return Shape(std::make_shared<btSphereShape>(std::max(radius, tolerance)));
}

Shape Shape::capsule(float radius, float height, int axis) {
    const float shaft = height - 2 * radius;
    // The shaft lies between the centres of the round ends: radius 0.5 and height 2 leave 1, while
    // height 1 leaves none and gives a sphere.
    if (shaft < tolerance) return sphere(radius);
    if (axis == 0) return Shape(std::make_shared<btCapsuleShapeX>(radius, shaft));
    if (axis == 2) return Shape(std::make_shared<btCapsuleShapeZ>(radius, shaft));
    return Shape(std::make_shared<btCapsuleShape>(radius, shaft));
}

Shape Shape::hull(const std::vector<Vector3>& points) {
    if (points.empty()) return sphere(0);
    const auto volume = std::make_shared<btConvexHullShape>();
    volume->setMargin(hullMargin);
    btAlignedObjectArray<btVector3> corners, planes;
    for (Vector3 point : points) {
        corners.push_back(toBullet(point));
        volume->addPoint(toBullet(point));
    }
    Shape shape(volume);
    btGeometryUtil::getPlaneEquationsFromVertices(corners, planes);
    // Fewer faces than a tetrahedron's enclose nothing.
    if (planes.size() < 4) return shape;
    // In Bullet's planes dot(normal, x) + w is zero on the face, so the offset along the normal is
    // -w.
    for (int index = 0; index < planes.size(); ++index)
        shape.faces.push_back({fromBullet(planes[index]), -planes[index].w()});
    return shape;
}

Bounds Shape::bounds(const Pose& pose) const {
    btVector3 low, high;
    volume->getAabb(toBullet(pose), low, high);
    return {fromBullet(low) - tolerance, fromBullet(high) + tolerance};
}

float Shape::innerRadius() const {
    const Bounds own = bounds({});
    const Vector3 size = own.high - own.low;
    return std::min({size.x, size.y, size.z}) / 2;
}

bool Shape::contains(const Pose& pose, Vector3 point) const {
    // closestPoint() returns the very point it was given when that lies inside, so the exact
    // comparison holds.
    if (faces.empty()) return closestPoint(pose, point) == point;
    const Vector3 local = pose.toLocal(point);
    return std::ranges::all_of(faces,
                               [&](const Face& face) { return dot(face.normal, local) < face.offset + tolerance; });
}

Vector3 Shape::closestPoint(const Pose& pose, Vector3 point) const {
    const auto nearest = nearestTo(pose, speck(), {point});
    return nearest && nearest->distance > 0 ? nearest->point : point;
}

std::optional<Touch> Shape::hitByRay(const Pose& pose, Vector3 from, Vector3 direction, float reach) const {
    if (faces.empty()) {
        const auto touch = hitByShape(pose, speck(), {from}, direction, reach);
        return touch && touch->distance > 0 ? touch : std::nullopt;
    }
    // Turning the ray into the shape's frame keeps lengths, so the distance holds in both.
    const auto local = clipRay(pose.toLocal(from), conjugate(pose.rotation) * direction, reach);
    if (!local) return std::nullopt;
    return Touch{local->distance, from + direction * local->distance, pose.rotation * local->normal};
}

// Clips the ray by each plane; it hits if the last entry comes no later than the first exit. For a
// box of half size 1 and a ray from x = -3 along +x, the near face gives an entry of 2 and the far
// one an exit of 4.002. From inside, the entries are negative and nothing is hit.
std::optional<Touch> Shape::clipRay(Vector3 from, Vector3 direction, float reach) const {
    Touch entry{-1};
    float exit = reach;
    for (const Face& face : faces) {
        const float height = dot(face.normal, from) - face.offset;
        const float closing = -dot(face.normal, direction);
        if (std::abs(closing) < 1e-3f) {
            if (height > tolerance) return std::nullopt;
        } else if (closing < 0) {
            // The tolerance keeps a ray from slipping through the seam between two shapes.
            exit = std::min(exit, (height - tolerance) / closing);
        } else if (height / closing > entry.distance) {
            entry = {height / closing, {}, face.normal};
        }
    }
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<Touch> Shape::hitByShape(const Pose& pose, const Shape& mover, Pose from, Vector3 direction,
                                       float reach) const {
    // Each advance ends at a plane that parts the two, so it never skips a touch.
    Touch touch{0, from.position, -direction};
    for (int advance = 0; advance < maxAdvances; ++advance) {
        const auto nearest = nearestTo(pose, mover, {from.position + direction * touch.distance, from.rotation});
        // Deep overlap yields no result; in the first round that leaves distance 0 and a normal
        // against the motion.
        if (!nearest) break;
        touch = {touch.distance, nearest->point, nearest->normal};
        if (nearest->distance < tolerance) break;
        const float closing = -dot(direction, nearest->normal);
        // Too far to close in the reach that is left. This also catches a mover that slides past
        // or away, so the division below is by a positive number.
        if (closing * (reach - touch.distance) < nearest->distance - tolerance / 2) return std::nullopt;
        // Stops 1 mm short: a gap of 1 m met head-on closes by 0.999, and the next round finds it
        // under the tolerance.
        touch.distance += (nearest->distance - tolerance / 2) / closing;
    }
    return touch;
}

std::optional<Touch> Shape::nearestTo(const Pose& pose, const Shape& other, const Pose& otherPose) const {
    // Measured from this shape, where floats are finest.
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = toBullet(Pose{otherPose.position - pose.position, otherPose.rotation});
    input.m_transformB = toBullet(Pose{{}, pose.rotation});
    btVoronoiSimplexSolver simplex;
    btPointCollector nearest;
    // The other shape is A and this one is B, so the point lies on this shape and the normal leads
    // toward the other.
    btGjkPairDetector(other.volume.get(), volume.get(), &simplex, nullptr).getClosestPoints(input, nearest, nullptr);
    if (!nearest.m_hasResult) return std::nullopt;
    return Touch{nearest.m_distance, pose.position + fromBullet(nearest.m_pointInWorld),
                 fromBullet(nearest.m_normalOnBInWorld)};
}

}  // namespace ironlane::physics
