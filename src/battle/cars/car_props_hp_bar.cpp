#include "battle/cars/car_props_hp_bar.h"

#include "battle/cars/car_base.h"
#include "framework/object_timers.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"

namespace ironlane {
namespace {

constexpr float showTime = 3;      ///< Seconds.
constexpr float slideTime = 0.3f;  ///< Seconds.
constexpr Color playerTint{0, 1, 0, 1};
constexpr Color enemyTint{1, 0, 0, 1};

}  // namespace

void CarPropsHpBar::loadFields(const Fields& fields) {
    fields.read("bar", bar);
    fields.read("alwaysShow", alwaysShow);
}

void CarPropsHpBar::onStart() {
    CarProps::onStart();
    object().setActive(alwaysShow);
    auto* fill = bar && bar->childCount() > 0 ? bar->child(0).component<Renderer>() : nullptr;
    if (fill && car) fill->material().setColor("_TintColor", car->isHost ? playerTint : enemyTint);
}

void CarPropsHpBar::OnGetHurt(float /*damage*/) {
    const float from = targetScale;
    setFill(from);
    ObjectTimers::cancel(this);
    object().setActive(true);
    onUpdate();
    if (!alwaysShow) ObjectTimers::delayedCall(this, showTime, [this] { object().setActive(false); });
    targetScale = clamp01(car->hp() / car->maxHP());
    ObjectTimers::value(this, from, targetScale, slideTime, {this, &CarPropsHpBar::setFill});
}

void CarPropsHpBar::setFill(float share) {
    if (bar) bar->setLocalScale({share, 1, 1});
}

void CarPropsHpBar::onUpdate() {
    if (!car) return;
    const bool onBoss = !dynamic_cast<const CarBase*>(car.get());
    const SceneObject& anchor = onBoss ? car->bulletHitPoint() : car->object();
    object().setPosition(anchor.position() + Axis::up * (onBoss ? bossLift : car->isRobot ? 3.5f : 2.5f));
    object().setForward(Axis::back);
}

}  // namespace ironlane
