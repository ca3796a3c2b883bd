#pragma once

#include "battle/bosses/boss.h"

namespace ironlane {

/// What a boss fires. It hurts only the player, and goes when its boss does.
class BossBullet : public Component {
public:
    void Init(Boss& shooter, const Data::Config::BulletItem& row);

protected:
    /// Hurts `victim`, if there is one, and ends with the row's hit effect.
    void explode(Actor* victim, Vector3 point, float effectTime);

    Ref<Boss> boss;
    const Data::Config::BulletItem* cfg = nullptr;  ///< The bullet's design row.

private:
    void onUpdate() override;

    bool isDestroy = false;  ///< Has hit: its object goes at the end of the frame.
};

/// Flies straight, through everything but the player.
class BossLineBullet : public BossBullet {
    void onTriggerEnter(Collider& other) override;
};

/// An area that moves with the boss, and hurts once.
class BossOneTriggerBullet final : public BossLineBullet {};

/// One shot of a strafing burst (sao she). It bursts on whatever it meets.
class BossSaoSheBullet final : public BossBullet {
    void onTriggerEnter(Collider& other) override;
};

/// Bounces until it meets the player.
class Grenade final : public BossBullet {
public:
    /// The grenade's own name for its design row.
    const Data::Config::BulletItem* bulletCfg() const { return cfg; }

private:
    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace ironlane
