#pragma once

#include "battle/cars/actor.h"
#include "data/config/combat_rows.h"

namespace ironlane {

class Animator;
class CarBase;

/// A giant that runs ahead of the player and attacks whenever it is free.
class Boss : public Actor {
public:
    enum class State { Run, Attack1, Attack2, Dead };

    const Data::Config::bossItem* cfg = nullptr;

    /// Adds the behaviour that the row's `classId` names; null for an unknown one.
    static Boss* addTo(SceneObject& model, const Data::Config::bossItem& row);

    virtual void Init(const Data::Config::bossItem& row);
    virtual void SetRun();
    virtual void UseAttack1();
    virtual void UseAttack2();
    bool CanUseSkill() const;
    State currentState() const { return state; }
    int attackCount() const { return useSkillCount; }

    void SubHP(float value) override;
    bool CanSubHp() const override;
    /// Wins the run.
    void Death(int reason) override;

protected:
    void onUpdate() override;

    int useSkillCount = 0;  ///< Attacks so far.

private:
    /// One of the row's two sets of attack columns.
    struct Attack {
        const std::string& animation;
        float speed;  ///< Of the animation; it divides all times.
        bool towardsTarget;
        float totalTime;
        const IntList& bulletIds;
        const FloatList& delays;
        const std::vector<Ref<SceneObject>>& fireNodes;
    };

    void followPlayer(const CarBase& player);
    void startAttack(State attackState, const Attack& attack);
    void fire(const Attack& attack, std::size_t shot);
    Vector3 advanceSweep(Vector3 player, std::size_t shotCount);
    SceneObject* spawnBullet(const SceneObject& node, const Data::Config::BulletItem& row);
    void fireLineBullet(const SceneObject& node, Vector3 target, const Data::Config::BulletItem& row, bool aim);
    void FireGrenade(const SceneObject& node, Vector3 target, const Data::Config::BulletItem& row, bool aim);
    void FireOneTrigger(const SceneObject& node, const Data::Config::BulletItem& row);
    void FireSaoSheBullet(const SceneObject& node, Vector3 aimPoint, const Data::Config::BulletItem& row);

    State state = State::Run;
    Vector3 velocity;
    float followTargetX = 0;  ///< The player's lane, smoothed.
    float startAddTime = 0;   ///< Seconds that the player has driven.
    bool canUseSkill = false;
    Vector3 sweepAim;  ///< Zero until the attack's first sweeping shot.
    Ref<Animator> animator;
    int aniTurnValueId = 0;               ///< Of the animator's parameter "TurnValue".
    Ref<SceneObject> particleFollowNode;  ///< Keeps level with the boss; its bullets' particles move with it.
    Ref<SceneObject> hpBar;               ///< Put away at its death, so that no empty bar hangs over the wreck.
    std::vector<Ref<SceneObject>> attack1FireNode;
    std::vector<Ref<SceneObject>> attack2FireNode;
};

/// Has one attack.
class Boss1 final : public Boss {
    void onUpdate() override;
};

/// Faces the player, and takes its two attacks in the row's order.
class Boss2 final : public Boss {
public:
    void Init(const Data::Config::bossItem& row) override;

private:
    void onUpdate() override;
};

}  // namespace ironlane
