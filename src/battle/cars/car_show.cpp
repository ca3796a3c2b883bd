/*
 * Builds a display car from its config row and switches it between car and robot for as long as it
 * lives, each swap scheduling the next.
 */
#include "battle/cars/car_show.h"

#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "platform/anim/animator.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

constexpr float firstSwapDelay = 3.5f;  ///< Seconds.
constexpr float swapInterval = 8;       ///< Seconds.

}  // namespace

CarShow* CarShow::create(const Data::Config::CarItem& row, SceneObject& parent) {
    SceneObject* model = ResHelper::Instantiate(row.templatePath(), &parent);
    if (!model) return nullptr;
    model->setName(row.templatePath());
    auto& car = model->addComponent<CarShow>();
    car.cfg = &row;
    car.SetAttribute(1);
    car.Init();
    model->setLocalRotation({});
    return &car;
}

void CarShow::Init() {
    // Set first, so that the flag already holds while the base initialises.
    isShowCase = true;
    CarBase::Init();
    rigbody->setKinematic(false);
    if (robotAnimator) robotAnimator->speed = 1;
    // Swaps come 3.5, 11.5, 19.5 seconds after this call, and so on.
    ObjectTimers::delayedCall(&object(), firstSwapDelay, {this, &CarShow::swapForm});
}

void CarShow::swapForm() {
    // Comes before the change of form, so that it can't cancel timers started by that change.
    ObjectTimers::cancel(&object());
    isRobot ? TransformToCar(false) : TransformToRobot(false);
    ObjectTimers::delayedCall(&object(), swapInterval, {this, &CarShow::swapForm});
}

void CarShow::onUpdate() {
    // With false, CarWheels steers the front models toward 0 degrees, straight ahead.
    if (rigbody) wheels().SyncWheelModel(Time::delta(), false);
}

void CarShow::onDestroy() {
    CarBase::onDestroy();
    if (particleTraceNode) particleTraceNode->destroy();
}

}  // namespace ironlane
