#pragma once

#include "platform/math/vector.h"

namespace ironlane {

class Actor;
class CarBase;
class Collider;

/// What weapons, bullets and bosses do alike when they hit.
namespace Damage {

inline constexpr float hitEffectTime = 1.5f;  ///< Seconds.

/// The living actor that the collider is part of, or null.
Actor* livingOwner(const Collider& collider);
/// The same, if it fights for the other side: the player is one side and everybody else the other.
Actor* opponent(const Collider& collider, bool isHost);

/// Takes the health and shows the number, unless the target is invulnerable.
void deal(Actor& target, float damage);
/// Energy, slow motion and a bang for the player's kill.
void rewardKill(CarBase& player, Vector3 wreck);

}  // namespace Damage
}  // namespace ironlane
