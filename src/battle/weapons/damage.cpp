/*
 * Holds the shared steps of a hit: finding the actor behind a collider, sorting friend from foe,
 * taking health and rewarding the player's kill. Callers pick a target with livingOwner or
 * opponent, then call deal, and check for death themselves before rewardKill.
 */
#include "battle/weapons/damage.h"

#include "battle/battle_messages.h"
#include "battle/camera/follow_camera.h"
#include "battle/cars/car_base.h"
#include "data/config/tuning.h"
#include "framework/res_helper.h"
#include "framework/ui/ui_manager.h"
#include "platform/physics/collider.h"

namespace ironlane::Damage {

Actor* livingOwner(const Collider& collider) {
    Actor* actor = collider.object().componentInParents<Actor>();
    return actor && !actor->IsDead() ? actor : nullptr;
}

Actor* opponent(const Collider& collider, bool isHost) {
    Actor* actor = livingOwner(collider);
    return actor && actor->isHost != isHost ? actor : nullptr;
}

void deal(Actor& target, float damage) {
    if (!target.CanSubHp()) return;
    // The number shown is whole, while the health loses the exact amount.
    UIManager::Singleton().SendMessage(BattleMessage::Window, BattleMessage::Damage,
                                       BattleMessage::Hit(target, toInt(damage)));
    target.SubHP(damage);
}

void rewardKill(CarBase& player, Vector3 wreck) {
    // The camera is optional; energy, sound and message follow without it.
    if (FollowCamera* camera = FollowCamera::Singleton()) camera->CameraSlowShow(0.15f, 0.3f, 0.5f);
    player.setEnergy(player.energy() + static_cast<float>(Tuning::KillEnergy()));
    ResHelper::PlaySound(Sound::Explosion);
    UIManager::Singleton().SendMessage(BattleMessage::Window, BattleMessage::EnergyFlight, wreck);
}

}  // namespace ironlane::Damage
