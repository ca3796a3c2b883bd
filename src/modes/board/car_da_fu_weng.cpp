/*
 * Turns a car's robot into a small board token that is placed from outside, not moved by physics.
 * `isHost` must be set before `Init`, since it picks the label's plate, and `SetZhanLi` works only
 * once `Init` has made the label.
 */
#include "modes/board/car_da_fu_weng.h"
#include "framework/lookup.h"

#include "framework/res_helper.h"
#include "platform/anim/animator.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

constexpr Vector3 restingAngles{0, 160, 0};
constexpr float labelHeight = 1.7f;  ///< Metres above its feet.

}  // namespace

void CarDaFuWeng::Init() {
    isShowCase = false;
    CarBase::Init();
    rigbody->setKinematic(true);
    rigbody->interpolate = false;
    if (robotAnimator) robotAnimator->speed = 1;
    TransformToRobotDirect();
    object().setLocalScale(Vector3(figureScale));
    object().setEulerAngles(restingAngles);
    addLabel();
    // Final for the player's token; for an enemy, `CreateAICar` overwrites it with the saved
    // power.
    SetZhanLi(toInt(GetPowerValue()));
}

void CarDaFuWeng::addLabel() {
    zhanliBar = &Lookup::instance("Entities/Other/DaFuWengBar", &object());
    zhanliBar->setPosition(object().position() + Axis::up * labelHeight);
    zhanliBar->setRotation({});
    // The two plates hang at different heights, so that both can be read in a fight.
    SceneObject& plate = Lookup::node(*zhanliBar, isHost ? "playerPlate" : "enemyPlate");
    plate.setActive(true);
    Lookup::node(*zhanliBar, "text").setPosition(plate.position());
}

void CarDaFuWeng::SetZhanLi(int value) {
    power = value;
    if (auto* label = Lookup::node(*zhanliBar, "text").component<TextRenderer>()) label->text = std::to_string(value);
}

void CarDaFuWeng::onUpdate() {
    wheels().SyncWheelModel(Time::delta(), false);
    // The label is a child of the token and would otherwise turn with it at each hop.
    zhanliBar->setRotation({});
}

void CarDaFuWeng::Death(int) {
    if (dead) return;
    dead = true;
    // The object goes at once, so a caller must read the power before this, as `settleFight` does.
    object().destroyNow();
}

void CarDaFuWeng::onDestroy() {
    CarBase::onDestroy();
    if (particleTraceNode) particleTraceNode->destroy();
}

}  // namespace ironlane
