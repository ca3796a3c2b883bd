#pragma once

#include "platform/math/rotation.h"

namespace ironlane::physics {

inline constexpr float gravity = 9.81f;

struct Pose {
    Vector3 position;
    Quat rotation;

    Vector3 toWorld(Vector3 point) const { return position + rotation * point; }
    Vector3 toLocal(Vector3 point) const { return conjugate(rotation) * (point - position); }
    Pose operator*(const Pose& inner) const { return {toWorld(inner.position), rotation * inner.rotation}; }
    bool operator==(const Pose&) const = default;
};

/// Where a body is, how it moves, and how it answers a push.
struct Motion {
    Pose pose;
    Vector3 velocity;        ///< Of the centre of mass, m/s.
    Vector3 spin;            ///< Radians a second about the world's axes.
    float mass = 1;          ///< Kilograms.
    Vector3 localCentre;     ///< Of mass: metres from the origin, along the body's axes.
    Vector3 inverseInertia;  ///< About the body's axes; 0 for a frozen one.

    Vector3 centre() const { return pose.toWorld(localCentre); }
    Vector3 velocityAt(Vector3 point) const { return velocity + cross(spin, point - centre()); }

    void applyImpulse(Vector3 impulse, Vector3 point) {
        velocity += impulse / mass;
        spin += spinFrom(impulse, point);
    }

    /// The mass that a push at that point, along that unit direction, has to move.
    float massAlong(Vector3 direction, Vector3 point) const {
        return 1 / (1 / mass + dot(direction, cross(spinFrom(direction, point), point - centre())));
    }

private:
    Vector3 spinFrom(Vector3 impulse, Vector3 point) const {
        return pose.rotation * (inverseInertia * (conjugate(pose.rotation) * cross(point - centre(), impulse)));
    }
};

}  // namespace ironlane::physics
