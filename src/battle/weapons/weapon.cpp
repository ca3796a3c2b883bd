/*
 * Builds weapons and runs the attack cycle that they share. NewWeapon picks the component by type
 * and calls its Init, which must come before anything else. From then on onUpdate counts the
 * cooldown, searches for a target and calls Use, which schedules End; Break stops an attack early.
 * Subclasses extend these steps and deal melee damage through Hurt, while bullets work out their
 * own.
 */
#include "battle/weapons/weapon.h"

#include "battle/cars/car_player.h"
#include "battle/effects/weapon_trail.h"
#include "battle/level/level_runtime.h"
#include "battle/weapons/damage.h"
#include "battle/weapons/melee_weapon.h"
#include "battle/weapons/passive_weapons.h"
#include "battle/weapons/remote_weapon.h"
#include "data/table_extension.h"
#include "framework/res_helper.h"
#include "framework/scene_object_extension.h"
#include "platform/anim/clip_player.h"
#include "platform/math/random.h"
#include "platform/scene/game_time.h"
#include "platform/scene/tween.h"

namespace ironlane {
namespace {

constexpr float showCarCooldown = 2;
constexpr float shortestAttack = 0.05f;
constexpr float trailTime = 2;

Weapon* componentFor(SceneObject& object, WeaponType type) {
    using SceneObjectExtension::GetOrAddComponent;
    switch (type) {
    case WeaponType::Defense: return &GetOrAddComponent<DefenseWeapon>(object);
    case WeaponType::LongRange: return &GetOrAddComponent<RemoteWeapon>(object);
    case WeaponType::Melee: return &GetOrAddComponent<MeleeWeapon>(object);
    case WeaponType::SpeedUp: return &GetOrAddComponent<AddSpeedWeapon>(object);
    case WeaponType::PowerUp: return &GetOrAddComponent<AddMotorWeapon>(object);
    }
    // A type without a component gives null, which NewWeapon passes on to its caller without
    // calling Init.
    return nullptr;
}

}  // namespace

Weapon* Weapon::NewWeapon(SceneObject& weaponObj, CarBase& car, bool isRobot, const WeaponItem& cfg, int level,
                          int index) {
    Weapon* weapon = componentFor(weaponObj, cfg.type());
    if (weapon) weapon->Init(car, cfg, isRobot, level, index);
    return weapon;
}

void Weapon::Init(CarBase& owner, const WeaponItem& row, bool onRobot, int weaponLevel, int index) {
    if (onRobot) {
        // The object must already hang from its left mount, since its parent is recorded as that
        // mount. This has to come before the mirroring below, which moves the object.
        robotLeftConnect = object().parent();
        robotRightConnect = owner.robotTruck->findDeep(row.robotRightConnectPoint());
    }
    cfg = &row;
    levelCfg = TableExtension::GetWeaponLevelItem(row.id(), weaponLevel);
    car = owner;
    isHost = owner.isHost;
    isRobot = onRobot;
    // Rivals don't all open fire at the same moment.
    if (!isHost) holdTime = Random::range(1.0f, 3.0f);

    const SceneObject* trailNode = object().find("trail");
    if (auto* trail = trailNode ? trailNode->component<WeaponTrail>() : nullptr) {
        trail->root = owner.object();
        trail->setEmit(false);
        // Only a robot's weapon keeps its trail; on a car weaponTrail stays null, so StartTrail
        // and StopTrail do nothing.
        isRobot ? void(weaponTrail = trail) : trail->object().setActive(false);
    }
    // Does nothing on a car, where both mounts are null.
    MirrorRobotAllWeapon(true);
    auto* clips = object().component<ClipPlayer>();
    if (!isRobot && clips && index < std::ssize(row.carInitAniNames())) {
        clips->stop();
        clips->play(row.carInitAniNames()[index]);
    }
}

void Weapon::MirrorRobotAllWeapon(bool right) {
    if (SceneObject* mount = right ? robotRightConnect : robotLeftConnect)
        ResHelper::AddChild(object(), mount, {}, {}, object().localScale());
}

bool Weapon::faceTargetSide() {
    // Compares x in the world: a target at 3 and a weapon at 1 give right. No target gives left.
    const bool right = target && target->position().x > object().position().x;
    car->setRobotMirrorValue(right);
    // Moves the robot's weapons to the side that the mirrored pose now uses.
    car->MirrorRobotAllWeapon(right);
    return right;
}

float Weapon::cooldown() const {
    return car->isShowCase ? showCarCooldown : isRobot ? cfg->robotCd() : cfg->carCd();
}

void Weapon::onUpdate() {
    if (!car || cfg->type() == WeaponType::Defense || (!car->drive && !car->isShowCase)) return;
    // Goes on counting during an attack, so the cooldown runs from one Use to the next: with a
    // cooldown of 5 and a duration of 2, the weapon is ready 3 seconds after End. A rival that
    // starts at 2 is ready after 3 seconds the first time.
    holdTime = clamp(holdTime, 0, 99999) + Time::delta();
    if (isUse) {
        useHoldTime += Time::delta();
    } else if (holdTime >= cooldown()) {
        // Search and attack fall in different frames. A search that finds nothing leaves holdTime
        // alone, so it is repeated each frame until a target turns up.
        target ? Use() : SearchTarget();
    }
}

void Weapon::Use() {
    holdTime = useHoldTime = 0;
    isUse = true;
    // A duration below 0.05 counts as unset, and the attack then lasts for the cooldown: 0 with a
    // cooldown of 3 ends after 3 seconds.
    Tweens::delayedCall(*this, cfg->duration() < shortestAttack ? cooldown() : cfg->duration(), {this, &Weapon::End});
    StartTrail();
}

void Weapon::End() {
    target = nullptr;
    isUse = false;
}

void Weapon::Break() {
    target = nullptr;
    // Unlike End, a break makes the weapon wait out its full cooldown again.
    holdTime = 0;
    isUse = false;
    // An End still pending from the broken attack could otherwise cut the next one short.
    Tweens::cancel(object());
}

void Weapon::StartTrail() {
    if (!weaponTrail) return;
    weaponTrail->object().setActive(true);
    weaponTrail->setEmit(true);
    weaponTrail->setEmitTime(trailTime);
}

void Weapon::StopTrail() {
    if (weaponTrail) weaponTrail->setEmit(false);
}

void Weapon::SearchTarget() {
    const CarPlayer* player = LevelRuntime::player();
    const Vector3 position = car->object().position();
    if (car->isShowCase) {
        target = car->weaponVirtualTarget;
    } else if (!player) {
        target = nullptr;
    } else if (isHost) {
        if (const Actor* nearest =
                LevelRuntime::Singleton()->GetFrontNearAiCar(position, levelCfg->attackDistance(), cfg->attackAngle()))
            target = nearest->bulletHitPoint();
    } else {
        const Vector3 toPlayer = player->object().position() - position;
        // Rivals fire only backwards along z. An attack angle of 60 allows 30 degrees to either
        // side of straight back, and the player must also be nearer than the attack distance.
        const bool isBehind = angleBetween(Axis::back, toPlayer) < cfg->attackAngle() / 2;
        if (isBehind && length(toPlayer) < levelCfg->attackDistance()) target = player->bulletHitPoint();
    }
}

void Weapon::Hurt(Actor* victim) {
    const LevelRuntime* level = LevelRuntime::Singleton();
    // Nothing is hurt once the level has ended; with no level at all, damage still counts.
    if ((level && level->isEnd) || !victim || victim->IsDead()) return;
    const Vector3 position = victim->object().position();
    const float base = !car                                   ? 0
                       : cfg->type() == WeaponType::LongRange ? car->longRangeHurtBaseValue()
                                                              : car->meleeHurtBaseValue();
    // A base of 20 and an effect value of 30 make 50, or 75 for a robot with a rate of 1.5. If the
    // car is gone the base is 0.
    Damage::deal(*victim, (base + levelCfg->effectValue()) * (isRobot ? cfg->robotHurtAddRate() : 1));
    // The victim was alive on entry, so a death seen here is this hit's doing and is rewarded
    // once. The position was taken before the damage, so the reward starts where the victim was
    // hit.
    if (!car || !isHost || !victim->IsDead()) return;
    Damage::rewardKill(*car, position);
    ResHelper::Haptic(HapticKind::Heavy);
}

}  // namespace ironlane
