#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace ironlane {

class RigidBody;

namespace physics {
class Shape;
class World;
struct Fixture;
}  // namespace physics

/// A convex volume on its object's layer, scaled with the object. It is part of the nearest rigid body at or above that
/// object; without one it stands wherever its object is put.
class Collider : public Component {
public:
    float friction = 0.6f;  ///< Two colliders slide with the geometric mean of theirs.
    float bounciness = 0;   ///< Share of the closing speed given back; the higher of two counts.

    /// A trigger stops nothing: it only reports what it overlaps.
    bool isTrigger() const { return trigger; }
    void setTrigger(bool value);
    /// In the object's own space.
    Vector3 centre() const { return offset; }
    void setCentre(Vector3 value);

    /// The body that it is part of, or null.
    RigidBody* body() const;
    /// The point of its volume nearest to `point`: `point` itself when that lies inside.
    Vector3 closestPoint(Vector3 point) const;
    /// From now on the two neither collide nor trigger each other.
    void ignore(Collider& other);
    bool ignores(const Collider& other) const;

    void loadFields(const Fields& fields) override;

protected:
    /// Has the world take the collider in anew.
    void changed();

private:
    friend class physics::World;

    virtual physics::Shape makeShape(Vector3 scale) const = 0;

    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override { changed(); }
    void onLayerChanged() override { changed(); }

    Vector3 offset;
    bool trigger = false;
    std::vector<Ref<Collider>> ignored;
    physics::Fixture* fixture = nullptr;  ///< The world's record of it, while it is in the world.
};

class BoxCollider final : public Collider {
public:
    /// Metres from face to face.
    Vector3 size() const { return extent; }
    void setSize(Vector3 value);

    void loadFields(const Fields& fields) override;

private:
    physics::Shape makeShape(Vector3 scale) const override;

    Vector3 extent{1};
};

class SphereCollider final : public Collider {
public:
    void setRadius(float value);

    void loadFields(const Fields& fields) override;

private:
    physics::Shape makeShape(Vector3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    void loadFields(const Fields& fields) override;

private:
    physics::Shape makeShape(Vector3 scale) const override;

    float radius = 0.5f;
    float height = 2;  ///< Metres from tip to tip.
    int axis = 1;      ///< The one that it lies along: 0 for x, 1 for y, 2 for z.
};

/// The smallest convex volume around a few points, such as a ramp's corners.
class HullCollider final : public Collider {
public:
    /// At least four, not all in one plane.
    void setPoints(std::vector<Vector3> value);

    void loadFields(const Fields& fields) override;

private:
    physics::Shape makeShape(Vector3 scale) const override;

    std::vector<Vector3> points;
};

}  // namespace ironlane
