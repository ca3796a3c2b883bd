/*
 * Turns one shot of a boss's attack into a moving bullet. fire looks up the shot's row and node
 * and picks a launcher by the row's type; each launcher gets its object from spawnBullet, then
 * adds the motion and the component that handles the hit. Straight shots move by tween, grenades
 * and sweeping shots by rigid body. sweepAim carries over from shot to shot, so the order of
 * sweeping shots matters.
 */
#include "battle/bosses/boss.h"
#include "battle/bosses/boss_bullets.h"
#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "data/config/configs_manager.h"
#include "framework/res_helper.h"
#include "framework/scene_object_extension.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/tween.h"

namespace ironlane {
namespace {

using SceneObjectExtension::GetOrAddComponent;

void makeTrigger(SceneObject& bullet, std::string_view layer) {
    SceneObjectExtension::SetLayer(bullet, layer, false);
    if (auto* collider = bullet.component<Collider>()) collider->setTrigger(true);
}

}  // namespace

void Boss::fire(const Attack& attack, std::size_t shot) {
    const CarPlayer* player = LevelRuntime::player();
    if (!player) return;
    const BulletItem& row = *configs().BulletSet.GetItem(attack.bulletIds[shot]);
    // Shots beyond the last node reuse it: with 2 nodes, shots 0, 1 and 2 leave from nodes 0, 1
    // and 1. The list must have at least one node.
    const SceneObject& node = *attack.fireNodes[std::min(shot, attack.fireNodes.size() - 1)];
    const Vector3 target = player->object().position();
    switch (row.type()) {
    case BulletType::Straight: return fireLineBullet(node, target, row, attack.towardsTarget);
    case BulletType::Grenade: return FireGrenade(node, target, row, attack.towardsTarget);
    case BulletType::OneTrigger: return FireOneTrigger(node, row);
    case BulletType::Sweep: return FireSaoSheBullet(node, advanceSweep(target, attack.delays.size()), row);
    default: return;
    }
}

Vector3 Boss::advanceSweep(Vector3 player, std::size_t shotCount) {
    const auto shots = static_cast<float>(shotCount);
    // A near-zero aim marks a new attack. The sweep then starts 4 metres ahead of the player for
    // each shot in the burst, up to 20: 3 shots give 12.
    if (length(sweepAim) <= 0.1f) sweepAim = player + Axis::forward * clamp(shots * 4, 0, 20);
    // Each shot steps towards the player's present position, no further than a limit that shrinks
    // with the burst's length. With 5 shots the limit is 2.8, so the first lands 17.2 ahead; from
    // 25 shots on it is 0.1.
    return sweepAim += normalized(player - sweepAim) *
                       clamp(distance(player, sweepAim), 0.01f, std::max((25 - shots) * 0.14f, 0.1f));
}

SceneObject* Boss::spawnBullet(const SceneObject& node, const BulletItem& row) {
    SceneObject* bullet = ResHelper::Instantiate(row.templatePath(), LevelRuntime::root());
    if (!bullet) return nullptr;
    // Bounds the life of a bullet that never hits anything.
    Tweens::destroyAfter(*bullet, row.maxLifeTime());
    bullet->setPosition(node.position());
    ResHelper::ParticlesSimulationToCustom(*bullet, *particleFollowNode);
    return bullet;
}

void Boss::fireLineBullet(const SceneObject& node, Vector3 target, const BulletItem& row, bool aim) {
    SceneObject* bullet = spawnBullet(node, row);
    if (!bullet) return;
    makeTrigger(*bullet, "Bullet");
    const Vector3 direction = aim ? normalized(target - node.position()) : Axis::back;
    // The tween spans the whole life, and the boss's forward speed is added so that the shot keeps
    // its pace relative to the running boss. Unaimed, with speed 30, boss speed 10 and a life of
    // 2, it ends 40 behind the node.
    Tweens::move(*bullet, node.position() + (direction * row.speed() + Axis::forward * velocity.z) * row.maxLifeTime(),
                 row.maxLifeTime());
    bullet->addComponent<BossLineBullet>().Init(*this, row);
    bullet->setForward(direction);
    // It turns to the shot, but stays on its feet.
    object().setForward({direction.x, 0, direction.z});
}

void Boss::FireGrenade(const SceneObject& node, Vector3 target, const BulletItem& row, bool aim) {
    SceneObject* bullet = spawnBullet(node, row);
    if (!bullet) return;
    bullet->addComponent<Grenade>().Init(*this, row);
    auto& body = GetOrAddComponent<RigidBody>(*bullet);
    // Thrown straight back at speed 30 by a boss running at 10, it leaves at 20 over the ground.
    body.setVelocity((aim ? normalized(target - node.position()) : Axis::back) * (row.speed() - velocity.z));
    body.maxAngularSpeed = 100;
    body.setAngularVelocity(row.rotatePara() *
                            Vector3{Random::range(-100, 100), Random::range(-100, 100), Random::range(-100, 100)});
    body.interpolate = true;
}

void Boss::FireOneTrigger(const SceneObject& node, const BulletItem& row) {
    SceneObject* bullet = spawnBullet(node, row);
    if (!bullet) return;
    makeTrigger(*bullet, "Bullet");
    bullet->setRotation(node.rotation());
    // It gets no velocity or tween here; sharing the node's parent is what carries it along.
    bullet->setParent(node.parent());
    bullet->addComponent<BossOneTriggerBullet>().Init(*this, row);
}

void Boss::FireSaoSheBullet(const SceneObject& node, Vector3 aimPoint, const BulletItem& row) {
    SceneObject* bullet = spawnBullet(node, row);
    if (!bullet) return;
    makeTrigger(*bullet, "ShouLei");
    bullet->lookAt(aimPoint);
    auto& body = GetOrAddComponent<RigidBody>(*bullet);
    // Gravity would bend the shot off its line.
    body.useGravity = false;
    body.interpolate = true;
    body.setVelocity(normalized(aimPoint - node.position()) * row.speed() + Axis::forward * velocity.z);
    bullet->addComponent<BossSaoSheBullet>().Init(*this, row);
}

}  // namespace ironlane
