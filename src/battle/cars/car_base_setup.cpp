/*
 * Builds a car in both its forms and arms it. Init sets up the rigid body, then the car's model,
 * then the robot's, and adds the weapons last because they hang on nodes of those two models. Once
 * everything is mounted it fires onCarInit. The robot is built hidden and stiff, and setRobotLimp
 * later hands its limbs to physics when it is wrecked. Optional nodes and templates may be
 * missing: the code then leaves out that effect or weapon and carries on.
 */
#include "battle/cars/car_base.h"
#include "battle/cars/car_wheels.h"
#include "battle/cars/robot_wheels.h"
#include "battle/level/level_runtime.h"
#include "battle/weapons/weapon.h"
#include "data/config/configs_manager.h"
#include "framework/event_dispatcher.h"
#include "framework/game_utils.h"
#include "framework/lookup.h"
#include "framework/names/layers.h"
#include "framework/res_helper.h"
#include "framework/scene_object_extension.h"
#include "framework/utils.h"
#include "platform/anim/animator.h"
#include "platform/render/particle_system.h"

namespace ironlane {
namespace {

constexpr int mostRobotFlames = 9;

/// An instance of the template, squarely on the node.
SceneObject* mount(const std::string& path, SceneObject& node) {
    // Null when the template can't be instantiated; callers have to check.
    SceneObject* instance = ResHelper::Instantiate(path, &node);
    if (!instance) return nullptr;
    instance->setLocalPosition({});
    instance->setLocalRotation({});
    return instance;
}

void addFlame(const std::string& path, SceneObject& node, std::vector<Ref<ParticleSystem>>& flames) {
    SceneObject* effect = mount(path, node);
    if (!effect) return;
    for (ParticleSystem* flame : effect->componentsInChildren<ParticleSystem>()) {
        // Flames stay off after loading until CarBoost::SyncAccelerateEffect plays them, which is
        // why they are gathered in the boost's lists.
        flame->autoPlay = false;
        flame->stop();
        flames.emplace_back(flame);
    }
}

}  // namespace

void CarBase::Init() {
    particleTraceNode = SceneObject::create("particleTraceNode", isShowCase ? nullptr : LevelRuntime::root());
    // Full health is copied from _maxHP, so SetAttribute has to run before Init.
    _hp = _maxHP;
    roadMask = LayerBit::Road | LayerBit::Acceleration;
    accelerationMask = LayerBit::Acceleration;

    rigbody = SceneObjectExtension::GetOrAddComponent<RigidBody>(object());
    rigbody->setCentreOfMass({});
    // Keeps collisions from turning the car about its vertical axis.
    rigbody->freezeRotation({.y = true});
    rigbody->interpolate = true;

    // Both models must exist before AddWeapon runs, as it searches carTruck and robotTruck for
    // connection points.
    buildCar();
    buildRobot();
    bianshenFadeObj = object().find("bianshen_fade");
    // Even without a model to show, the change of form needs an owner for its timers: else its first one crashes.
    if (!bianshenFadeObj) bianshenFadeObj = SceneObject::create("bianshen_fade", &object());
    bianshenFadeObj->setActive(false);
    bianshenFadeObj->setLayer(Layer::CarBody);

    for (int weaponId : cfg->weaponIds()) AddWeapon(weaponId, GetWeaponLevel(weaponId));
    Stop(false);
    // Fires after the weapons are mounted, so listeners meet an armed car. The showcase's target
    // node is not there yet at this point.
    onCarInit();
    if (!isShowCase) return;
    weaponVirtualTarget = SceneObject::create("weaponVirtualTarget", &object());
    weaponVirtualTarget->setLocalPosition({0, 2, 10});
}

void CarBase::buildCar() {
    carTruck = Lookup::node(object(), "trunk");
    headerCheckPos = Lookup::node(object(), "headerCheckPos");
    rearCheckPos = Lookup::node(object(), "rearCheckPos");
    carWheels = std::make_unique<CarWheels>(*this);

    colliderBody = Lookup::node(*carTruck, "bodyCollider");
    colliderBody->setLayer(Layer::CarBody);
    object().setLayer(Layer::CarBody);

    boost.accelerateTransform = Lookup::node(*carTruck, "accelerate");
    for (SceneObject* nozzle : boost.accelerateTransform->children())
        addFlame(cfg->accelerateEffect(), *nozzle, boost.carAccelerateEffects);
    // May be null, as may the robot's; updateSmoke shows no smoke unless both are found.
    carHurtEftNode = carTruck->findDeep("smokePoint");

    // While the car is whole, the colliders of its separate parts are off and bodyCollider stands
    // for them.
    for (const SceneObject* part : Lookup::node(*carTruck, "carBody").children()) {
        if (auto* collider = part->component<Collider>()) collider->setEnabled(false);
    }
    boxCastSizeTrans = Lookup::node(*carTruck, "boxCastSize");
    // This collider only serves as a measure. Its size is halved into half extents, so a box of 2
    // by 1 by 4 gives 1 by 0.5 by 2, and it is switched off so that nothing hits it.
    if (auto* radar = boxCastSizeTrans->component<BoxCollider>()) {
        radar->setEnabled(false);
        boxCastSize = radar->size() / 2.0f;
    }
}

void CarBase::buildRobot() {
    robotTruck = mount(cfg->robotTemplatePath(), object());
    // A missing robot template (logged) must not crash the first change of form: an empty robot stands in.
    if (!robotTruck) robotTruck = SceneObject::create("robot", &object());
    robotIkHolder = robotTruck->addComponent<AnimatorIKHolder>();
    robotTruck->setLayer(Layer::CarBody);
    robotTruck->setActive(false);
    robotCollider = robotTruck->component<Collider>();
    robotWheels = std::make_unique<RobotWheels>(*this);
    robotWheels->SetActive(false);
    robotAnimator = robotTruck->component<Animator>();
    robotAniSpeedValueId = Animator::parameterId("SpeedValue");
    robotAniTurnValueId = Animator::parameterId("TurnValue");
    robotAniIsRunId = Animator::parameterId("Run");
    robotMirrorId = Animator::parameterId("Mirror");
    robotJumpStateId = Animator::parameterId("JumpState");

    // The robot starts stiff, posed by its animator.
    setRobotLimp(false);
    if (robotAnimator && isHost) {
        robotAnimator->alwaysAnimate = true;
        robotAnimator->advance(0.01f);
    }
    // Nozzles are numbered from 1 without gaps: with accelerate_1, accelerate_2 and accelerate_4
    // in the model, only the first two get flames.
    for (int number = 1; number <= mostRobotFlames; ++number) {
        SceneObject* nozzle = robotTruck->findDeep("accelerate_" + std::to_string(number));
        if (!nozzle) break;
        addFlame(cfg->robotAccelerateEffect(), *nozzle, boost.robotAccelerateEffects);
    }
    robotHurtEftNode = robotTruck->findDeep("smokePoint");
}

// Switches the robot between animation and physics. The two exclude each other: limp limbs are
// moved by forces and collide, with the animator off so that it doesn't pull them back into a
// pose; stiff limbs are kinematic and touch nothing.
void CarBase::setRobotLimp(bool limp) {
    for (RigidBody* limb : robotTruck->componentsInChildren<RigidBody>()) {
        limb->setKinematic(!limp);
        limb->setDetectsCollisions(limp);
        limb->interpolate = true;
        if (auto* collider = limb->object().component<Collider>()) collider->setEnabled(limp);
    }
    if (robotAnimator) robotAnimator->setEnabled(!limp);
}

// The level counts from one here and from zero in the weapons, hence the level - 1 passed on. An
// id of 0 stands for no weapon.
void CarBase::AddWeapon(int cfgId, int level) {
    if (cfgId == 0) return;
    const WeaponItem* row = configs().WeaponSet.GetItem(cfgId);
    if (!row) return Log::error("不能发现武器配置,{}", cfgId);
    // These two types have no model: they sit on the car's own object, with a single entry in
    // carWeapons and none for the robot.
    if (row->type() == WeaponType::SpeedUp || row->type() == WeaponType::PowerUp) {
        carWeapons[cfgId] = {Weapon::NewWeapon(object(), *this, false, *row, level - 1, 0)};
        return;
    }
    // A weapon already present is kept as it is, so a second call with a higher level does not
    // raise it.
    if (!carWeapons.contains(cfgId)) addCarWeapon(*row, level - 1);
    if (!robotWeapons.contains(cfgId)) addRobotWeapon(*row, level - 1);
}

void CarBase::addCarWeapon(const WeaponItem& row, int level) {
    // Creates the entry even if no connection point turns up, so a later AddWeapon won't try the
    // car's side again. The robot's entry is made only on success.
    auto& mounted = carWeapons[row.id()];
    // The index is that of the connection point, not of the weapon in the list: if the second of
    // three points is missing, the two weapons carry 0 and 2.
    for (int index = 0; index < std::ssize(row.carConnectPoints()); ++index) {
        SceneObject* node = carTruck->findDeep(row.carConnectPoints()[index]);
        if (SceneObject* model = node ? mount(row.inCarTemplatePath(), *node) : nullptr)
            mounted.emplace_back(Weapon::NewWeapon(*model, *this, false, row, level, index));
    }
}

void CarBase::addRobotWeapon(const WeaponItem& row, int level) {
    const std::string& left = row.robotLeftConnectPoint();
    // The robot carries one of each weapon, on the left if the row names a left point, else on the
    // right.
    const std::string& name = left.empty() ? row.robotRightConnectPoint() : left;
    SceneObject* node = robotTruck->findDeep(name);
    if (!node) return Log::error("机甲挂载点为空,{}", name);
    if (SceneObject* model = mount(row.inRobotTemplatePath(), *node))
        robotWeapons[row.id()] = Weapon::NewWeapon(*model, *this, true, row, level, 0);
}

// Only the player's car broadcasts; changes to a rival's health raise no global event.
void CarBase::announce(int eventId) const {
    if (isHost) EventDispatcher::Singleton().DispatchEvent(eventId);
}

void CarBase::onDestroy() {
    // The level may already be gone when the car is destroyed.
    if (LevelRuntime* level = LevelRuntime::Singleton()) level->RemoveCar(*this);
}

}  // namespace ironlane
