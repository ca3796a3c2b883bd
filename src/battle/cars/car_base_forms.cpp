/*
 * Turns the car into its robot and back. A full energy bar starts the change in setEnergy; wheels
 * and physics switch at once, while the visible model follows on timers: the unfolding model
 * plays, then showRobot puts the robot in its place and starts the drain. At zero energy the drain
 * calls TransformToCar, which goes back through foldIntoCar. The timers for the visible swap hang
 * on bianshenFadeObj, and each change of form cancels them first.
 */
#include "battle/cars/car_base.h"
#include "battle/weapons/weapon.h"
#include "framework/event_id.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "platform/anim/animator.h"

namespace ironlane {
namespace {

constexpr float drainInterval = 0.05f;       ///< Seconds.
constexpr float leastDrainedEnergy = 0.01f;  ///< A robot with less has nothing to drain.

/// Seconds of the unfolding model's clip for a standing car, or for a driving one.
float fadeLength(const Animator& animator, bool standing) {
    // A standing car takes the first clip with "idle" in its name, a driving one the first
    // without. If none fits, the first clip's length serves, or 0 when there are no clips.
    const auto& clips = animator.clips();
    for (const auto& clip : clips) {
        if ((clip.name.find("idle") != std::string::npos) == standing) return clip.length;
    }
    return clips.empty() ? 0 : clips.front().length;
}

}  // namespace

void CarBase::setEnergy(float value) {
    const auto full = static_cast<float>(attribute->transformEnergy());
    _energy = clamp(value, 0, full);
    announce(EventID::HostEnergyChange);
    // A kill's energy may reach a car that died in the same step: changing form would raise its robot over the wreck.
    if (!isRobot && !dead && full > 0 && _energy >= full) TransformToRobot(true);
}

void CarBase::TransformToRobot(bool adjustTrans) {
    enterRobotForm(adjustTrans);
    // A robot that was still on its way out makes room for the unfolding model.
    robotTruck->setActive(false);
    // The lambda reads drive when the fade ends, so a car that has stopped meanwhile enters with
    // the idle animation.
    playFade(false, {this, [this] { showRobot(drive ? "bianshen_in" : "bianshen_in_idle"); }});
    updateSmoke();
}

void CarBase::TransformToRobotDirect() {
    enterRobotForm(true);
    rigbody->setVelocity(saveKeepVel);
    updateSmoke();
    showRobot("run");
}

void CarBase::enterRobotForm(bool adjustTrans) {
    // A fold back into the car may still be pending; left running, its showCar would bring the
    // car's body back over the robot.
    ObjectTimers::cancel(bianshenFadeObj);
    if (isHost && drive) ResHelper::PlaySound(Sound::Transform);
    announce(EventID::HostStartTransfotmToRobot);
    carTruck->setActive(false);
    carWheels->SetActive(false);
    robotWheels->SetActive(true);
    rigbody->setAngularVelocity({});
    if (adjustTrans) {
        rigbody->freezeRotation({true, true, true});
        object().setRotation({});
        rigbody->setRotation({});
    }
    // From here wheels() returns the robot's set, and a full bar no longer starts another change.
    isRobot = true;
    robotWheels->AdjustRPM();
}

void CarBase::playFade(bool backward, Action done) {
    bianshenFadeObj->setActive(true);
    auto* animator = bianshenFadeObj->component<Animator>();
    if (animator) {
        animator->setFloat("MultSpeed", backward ? -1 : 1);
        animator->play(drive ? "bianshen" : "bianshen_idle", backward ? 1 : 0);
    }
    ObjectTimers::delayedCall(bianshenFadeObj, animator ? fadeLength(*animator, !drive) : 0, std::move(done));
}

void CarBase::showRobot(const char* animation) {
    robotTruck->setActive(true);
    bianshenFadeObj->setActive(false);
    if (robotAnimator) robotAnimator->play(animation);
    setRobotAniIsRunValue(drive);
    SyncAccelerateEffect();
    announce(EventID::HostEndTransfotmToRobot);
    // A robot entered with an empty bar gets no timer here, so no drain folds it back.
    if (_energy > leastDrainedEnergy) startDrain();
}

void CarBase::startDrain() {
    // With a robotTime of 10 s and 100 units, a unit lasts 0.1 s and each 0.05 s tick takes 0.5
    // units, so a full bar lasts the 10 s.
    const float secondsPerUnit = attribute->robotTime() / static_cast<float>(std::max(1, attribute->transformEnergy()));
    const auto drain = [this, secondsPerUnit] {
        // While the motor is off the loop goes on but takes nothing, so the robot keeps its
        // energy.
        if (!drive) return true;
        setEnergy(_energy - drainInterval / secondsPerUnit);
        if (_energy > 0) return true;
        TransformToCar(true);
        return false;
    };
    ObjectTimers::loopCall(&object(), drainInterval, drain, false);
}

void CarBase::TransformToCar(bool adjustTrans) {
    if (isHost && drive) ResHelper::PlaySound(Sound::Transform);
    ObjectTimers::cancel(bianshenFadeObj);
    // Only yaw stays locked, so the car can pitch and roll again.
    if (adjustTrans) rigbody->freezeRotation({.y = true});
    isRobot = false;
    carWheels->SetActive(true);
    robotWheels->SetActive(false);
    carWheels->AdjustRPM();

    if (robotAnimator) robotAnimator->setBool("BianShenOut", true);
    const float exitLength = robotAnimator ? robotAnimator->currentStateLength() : 0;
    // Until this fires, the robot stays in view although the car's wheels already carry it.
    ObjectTimers::delayedCall(bianshenFadeObj, exitLength, {this, &CarBase::foldIntoCar});
    updateSmoke();
}

void CarBase::foldIntoCar() {
    const auto showCar = [this] {
        bianshenFadeObj->setActive(false);
        carTruck->setActive(true);
        SyncAccelerateEffect();
    };
    robotTruck->setActive(false);
    playFade(true, showCar);
}

void CarBase::MirrorRobotAllWeapon(bool right) {
    for (const auto& [id, weapon] : robotWeapons) {
        if (weapon) weapon->MirrorRobotAllWeapon(right);
    }
}

// animateRobot eases onward from this reading, so the animator itself holds the smoothed pace
// between frames.
float CarBase::robotAniSpeedValue() const {
    return robotAnimator ? robotAnimator->getFloat(robotAniSpeedValueId) : 0;
}

void CarBase::setRobotAniSpeedValue(float value) {
    if (robotAnimator) robotAnimator->setFloat(robotAniSpeedValueId, value);
}

void CarBase::setRobotAniTurnValue(float value) {
    if (robotAnimator) robotAnimator->setFloat(robotAniTurnValueId, value);
}

void CarBase::setRobotAniIsRunValue(bool value) {
    if (robotAnimator) robotAnimator->setBool(robotAniIsRunId, value);
}

bool CarBase::robotMirrorValue() const {
    return robotAnimator && robotAnimator->getBool(robotMirrorId);
}

void CarBase::setRobotMirrorValue(bool value) {
    if (robotAnimator) robotAnimator->setBool(robotMirrorId, value);
}

}  // namespace ironlane
