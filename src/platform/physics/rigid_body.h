#pragma once

#include <optional>

#include "platform/physics/motion.h"
#include "platform/scene/scene_object.h"

namespace ironlane {

namespace physics {
class Body;
class World;
}  // namespace physics

/// The axes that a body cannot turn about, or move along.
struct FrozenAxes {
    bool x = false;
    bool y = false;
    bool z = false;
};

/// Moves its object by gravity, pushes and collisions. Writing the object's transform moves the body.
class RigidBody final : public Component {
public:
    float drag = 0;             ///< Share of its velocity lost in a second.
    float angularDrag = 0.05f;  ///< Share of its spin lost in a second.
    float maxAngularSpeed = 7;  ///< Radians a second, enforced at each step.
    float tipping = 1;          ///< Share of its leverage that a hit from the side has for turning the body.
    bool useGravity = true;
    bool interpolate = false;  ///< Its object glides from step to step, one step behind.

    /// A kinematic body follows its object, has no velocity and takes no push.
    bool isKinematic() const { return kinematic; }
    void setKinematic(bool value);
    /// While this is off, its solid colliders are out of the world; its triggers still report.
    bool detectsCollisions() const { return detecting; }
    void setDetectsCollisions(bool value);

    float mass() const { return motion.mass; }
    void setMass(float kilograms);
    /// In the object's own space, in place of the centre of its colliders.
    void setCentreOfMass(Vector3 centre);
    /// About its own axes.
    void freezeRotation(FrozenAxes axes);
    /// Along the world's axes.
    void freezePosition(FrozenAxes axes) { pinned = axes; }

    Vector3 velocity() const { return motion.velocity; }
    void setVelocity(Vector3 value);
    /// Radians a second about the world's axes.
    Vector3 angularVelocity() const { return motion.spin; }
    void setAngularVelocity(Vector3 value);

    /// As of the latest step, which an interpolated object has yet to reach.
    Vector3 position();
    Quat rotation();
    void setRotation(const Quat& value);

    /// Newtons, for the length of one step.
    void applyForceAt(Vector3 force, Vector3 point);
    /// The push at `point` that changes the body's velocity by `change`, whatever its mass.
    void changeVelocityAt(Vector3 change, Vector3 point);
    /// Radians a second about the body's own axes.
    void addLocalSpin(Vector3 change);
    /// Throws it away from `centre` by up to `speed` m/s, fading to nothing at `radius`.
    void applyBlast(float speed, Vector3 centre, float radius);

    /// It has come to rest, and stays so until something moves it.
    bool isSleeping() const { return sleeping; }

    void loadFields(const Fields& fields) override;

private:
    friend class physics::Body;
    friend class physics::World;

    void onEnable() override { rejoin(); }
    void onDisable() override { rejoin(); }
    void onParentChanged() override { rejoin(); }

    /// Has the world take in anew the body and the colliders below it.
    void rejoin();
    /// Brings `motion` up to date for a push; false when the body takes none.
    bool prepareForPush();
    /// Takes over a position or rotation that the game has written to the object.
    void followObject();
    /// Puts the object there without moving the body.
    void show(const physics::Pose& pose);

    physics::Motion motion;
    physics::Pose previous;          ///< Before the latest step.
    physics::Pose shown;             ///< Where the object was last seen or put.
    std::uint32_t shownVersion = 0;  ///< The object's `worldVersion` at that time.
    std::optional<Vector3> centreOfMass;
    std::optional<Vector3> inertiaBox;  ///< It turns like a solid box of this size, whatever its colliders.
    FrozenAxes frozen;                  ///< Of its rotation.
    FrozenAxes pinned;                  ///< Of its position.
    bool kinematic = false;
    bool detecting = true;
    bool sleeping = false;
    physics::Body* simulation = nullptr;  ///< The world's record of it, while the world moves it.
};

}  // namespace ironlane
