#include "battle/bosses/boss.h"

#include "battle/cars/car_player.h"
#include "battle/cars/car_props.h"
#include "battle/cars/car_props_hp_bar.h"
#include "battle/level/level_runtime.h"
#include "data/config/configs_manager.h"
#include "framework/game_utils.h"
#include "framework/names/layers.h"
#include "framework/res_helper.h"
#include "platform/anim/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_time.h"
#include "platform/scene/tween.h"

namespace ironlane {
namespace {

constexpr float topSpeed = 80;
constexpr float graceTime = 2.5f;  ///< Seconds of driving before the first attack.
constexpr float fadeTime = 0.1f;
/// Share of the gap to the player's lane that it closes for each metre that it runs.
constexpr float driftPerMetre = 0.04f;
constexpr float barClearance = 0.8f;  ///< Metres between the top of a boss and the middle of its health bar.

std::vector<Ref<SceneObject>> nodesNamed(SceneObject& model, const StringList& names) {
    std::vector<Ref<SceneObject>> nodes;
    for (const std::string& name : names) {
        SceneObject* node = model.findDeep(name);
        if (!node) Log::error("boss {} has no fire node {}", model.name(), name);
        nodes.emplace_back(node ? node : &model);
    }
    return nodes;
}

/// The height of the highest mesh of a model, crowns and banners included.
float modelTop(SceneObject& model) {
    float top = model.position().y;
    for (const MeshRenderer* renderer : model.componentsInChildren<MeshRenderer>())
        top = std::max(top, renderer->worldBounds().max.y);
    return top;
}

}  // namespace

Boss* Boss::addTo(SceneObject& model, const bossItem& row) {
    if (row.classId() == "boss1") return &model.addComponent<Boss1>();
    if (row.classId() == "boss2") return &model.addComponent<Boss2>();
    return nullptr;
}

void Boss::Init(const bossItem& row) {
    cfg = &row;
    setBulletHitPoint(object().findDeep("bulletHitPoint"));
    object().setLayer(Layer::CarBody);
    setMaxHP(static_cast<float>(row.hp()));
    setHp(maxHP());
    animator = object().component<Animator>();
    // Every step and attack plays through it: a model without one would crash, so a silent one stands in.
    if (!animator) animator = object().addComponent<Animator>();
    aniTurnValueId = Animator::parameterId("TurnValue");
    const float top = modelTop(object());
    if (SceneObject* bar = ResHelper::Instantiate(hpBarPath, &object())) {
        bar->setLocalScale(bar->localScale() * Vector3(4, 2, 1));
        // A tall boss would hide its bar inside its own model: the bar rises clear of the model's top.
        if (auto* props = bar->component<CarPropsHpBar>())
            props->bossLift = std::max(props->bossLift, top - bulletHitPoint().position().y + barClearance);
        hpBar = bar;
    }
    particleFollowNode = SceneObject::create("_particleFollowNode_", LevelRuntime::root());
    attack1FireNode = nodesNamed(object(), row.bullet1FireNodes());
    attack2FireNode = nodesNamed(object(), row.bullet2FireNodes());
}

void Boss::onUpdate() {
    if (IsDead()) return;
    if (const CarPlayer* player = LevelRuntime::player()) followPlayer(*player);
    particleFollowNode->setPosition({0, 0, object().position().z});
}

void Boss::followPlayer(const CarBase& car) {
    const Vector3 position = object().position();
    const Vector3 target = car.object().position();
    followTargetX = lerp(followTargetX, target.x, Time::delta());
    velocity.z = lerp(velocity.z, position.z - target.z < cfg->keepDistance() ? topSpeed : 0, Time::delta());
    // Even at top speed and in the longest frame this closes less than the whole gap, so it never overshoots.
    velocity.x = driftPerMetre * velocity.z * (followTargetX - position.x);
    object().setPosition(position + velocity * Time::delta());
    animator->setFloat(aniTurnValueId, clamp(velocity.x * 0.1f, -1, 1));
    if (car.drive) startAddTime += Time::delta();
    canUseSkill = startAddTime > graceTime;
}

bool Boss::CanUseSkill() const {
    const CarPlayer* player = LevelRuntime::player();
    return canUseSkill && !IsDead() && player && player->drive;
}

void Boss::SetRun() {
    state = State::Run;
    animator->crossFade("run", fadeTime);
    animator->speed = 1;
    Tweens::cancel(object());
}

void Boss::UseAttack1() {
    startAttack(State::Attack1,
                {cfg->bullet1AniName(), cfg->bullet1Speed(), cfg->bullet1TowardsTarget(), cfg->bullet1AttackTotalTime(),
                 cfg->bulletId1s(), cfg->bullet1Delays(), attack1FireNode});
}

void Boss::UseAttack2() {
    startAttack(State::Attack2,
                {cfg->bullet2AniName(), cfg->bullet2Speed(), cfg->bullet2TowardsTarget(), cfg->bullet2AttackTotalTime(),
                 cfg->bulletId2s(), cfg->bullet2Delays(), attack2FireNode});
}

void Boss::startAttack(State attackState, const Attack& attack) {
    ++useSkillCount;
    state = attackState;
    sweepAim = {};
    Tweens::delayedCall(*this, attack.totalTime / attack.speed, {this, &Boss::SetRun});
    animator->crossFade(attack.animation, fadeTime);
    animator->speed = attack.speed;
    for (std::size_t shot = 0; shot < attack.delays.size(); ++shot) {
        Tweens::delayedCall(*this, attack.delays[shot] / attack.speed, [this, attack, shot] { fire(attack, shot); });
    }
}

bool Boss::CanSubHp() const {
    return LevelRuntime::player() && !(state == State::Attack1 && cfg->wudi1()) &&
           !(state == State::Attack2 && cfg->wudi2());
}

void Boss::SubHP(float value) {
    // Bullets still in flight after the death would move the hidden bar and count hits on a wreck.
    if (IsDead()) return;
    setHp(hp() - value);
    onGetHurt(value);
    if (hp() <= 0.0001f) Death(DeathReason::NoHealth);
}

void Boss::Death(int reason) {
    if (IsDead()) return;
    animator->speed = 1;
    Actor::Death(reason);
    if (hpBar) hpBar->setActive(false);
    ResHelper::PlayEffect(cfg->deadEft(), object().findDeep("dieeffect"), 4);
    LevelRuntime::Singleton()->GameEnd(false, true);
    animator->play("die");
}

void Boss1::onUpdate() {
    Boss::onUpdate();
    if (CanUseSkill() && currentState() == State::Run) UseAttack1();
}

void Boss2::Init(const bossItem& row) {
    Boss::Init(row);
    object().setForward(Axis::back);
}

void Boss2::onUpdate() {
    Boss::onUpdate();
    object().setForward(Axis::back);
    if (!CanUseSkill() || currentState() != State::Run) return;
    cfg->skillOrder()[useSkillCount % cfg->skillOrder().size()] == 1 ? UseAttack1() : UseAttack2();
}

}  // namespace ironlane
