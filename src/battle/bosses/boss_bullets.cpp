/*
 * Carries a boss's shots from launch to impact. Init ties a bullet to its shooter and its row; a
 * physics callback then decides who was hit and calls explode, which deals the damage, plays the
 * row's effect and destroys the object. A bullet whose boss is gone or dead removes itself without
 * any effect.
 */
#include "battle/bosses/boss_bullets.h"

#include "battle/level/level_runtime.h"
#include "battle/weapons/damage.h"
#include "data/config/configs_manager.h"
#include "framework/res_helper.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace ironlane {

void BossBullet::Init(Boss& shooter, const BulletItem& row) {
    boss = shooter;
    cfg = &row;
}

void BossBullet::onUpdate() {
    if (!boss || boss->IsDead()) object().destroy();
}

void BossBullet::explode(Actor* victim, Vector3 point, float effectTime) {
    // A second contact in the same frame would otherwise hurt and burst again.
    if (isDestroy) return;
    isDestroy = true;
    if (victim && boss && !victim->IsDead() && !LevelRuntime::Singleton()->isEnd)
        Damage::deal(*victim, static_cast<float>(boss->cfg->bulletHurtValue()));
    ResHelper::PlayEffect(cfg->hitEftTemplatePath(), point, effectTime);
    object().destroy();
}

void BossLineBullet::onTriggerEnter(Collider& other) {
    if (Actor* player = Damage::opponent(other, false)) explode(player, object().position(), Damage::hitEffectTime);
}

void BossSaoSheBullet::onTriggerEnter(Collider& other) {
    // It starts out at the boss, so it must not burst on the boss's own colliders.
    if (boss && other.object().isInside(boss->object())) return;
    explode(Damage::opponent(other, false), object().position(), Damage::hitEffectTime);
}

void Grenade::onCollisionEnter(const Collision& collision) {
    constexpr float blastTime = 3;
    if (auto* actor = collision.object.component<Actor>(); actor && actor->isHost)
        explode(actor, collision.point, blastTime);
}

}  // namespace ironlane
