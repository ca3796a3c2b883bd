#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/handler.h"

namespace ironlane {

/// What is passed to `Actor::Death`.
namespace DeathReason {
inline constexpr int NoHealth = 1;
inline constexpr int Hazard = 2;
}  // namespace DeathReason

/// Anything that fights: a car or a boss. It sits on the root object.
class Actor : public Component {
public:
    bool dead = false;     ///< For good: a revived player gets a new car.
    bool isRobot = false;  ///< In robot form, from the first moment of the change.
    bool isHost = false;   ///< The player's; set before `Init`.
    bool joinRank = true;  ///< Counts in the ranking.
    Ref<RigidBody> rigbody;

    HandlerList<> onRank;  ///< At every `setRank`, changed or not.
    HandlerList<> onCarInit;
    HandlerList<float> onGetHurt;  ///< With the damage, after it is taken.
    HandlerList<> onCarDead;

    virtual float hp() const { return health; }
    virtual void setHp(float value) { health = value; }
    virtual float maxHP() const { return maxHealth; }
    virtual void setMaxHP(float value) { maxHealth = value; }
    virtual float energy() const { return charge; }
    virtual void setEnergy(float value) { charge = value; }

    virtual bool IsDead() const { return dead; }
    virtual void SubHP(float /*value*/) {}
    virtual bool CanSubHp() const { return true; }
    virtual void Death(int reason);
    virtual void Play() {}
    virtual void Stop(bool /*keepVel*/) {}

    /// 1 for the leader.
    int rank() const { return _rank; }
    void setRank(int value);

    /// What weapons aim at: its own object, unless another is set.
    SceneObject& bulletHitPoint() const { return _bulletHitPoint ? *_bulletHitPoint : object(); }
    void setBulletHitPoint(SceneObject* node) { _bulletHitPoint = node; }

private:
    Ref<SceneObject> _bulletHitPoint;
    float health = 0;
    float maxHealth = 0;
    float charge = 0;
    int _rank = 1;
};

}  // namespace ironlane
