/*
 * Shows an actor's health as a bar floating above it. A hit makes the bar visible and slides its
 * fill to the new share; unless it is always shown, it hides again after a while. Each frame
 * onUpdate puts it back over the actor, then onLateUpdate shifts it sideways to keep it on the
 * screen, so the shift never accumulates.
 */
#include "battle/cars/car_props_hp_bar.h"

#include "battle/camera/follow_camera.h"
#include "battle/cars/car_base.h"
#include "battle/cars/debris_fade.h"
#include "battle/cars/label_layout.h"
#include "battle/level/level_runtime.h"
#include "framework/object_timers.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/ui/screen.h"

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
    // Starts from the previous target, even if that slide is unfinished: after hits to 0.8 and
    // then 0.5, the second slide runs from 0.8.
    const float from = targetScale;
    setFill(from);
    // Drops the old slide and the old hiding timer. With hits at 0 and 2 seconds, the bar hides at
    // 5 rather than 3.
    ObjectTimers::cancel(this);
    object().setActive(true);
    // Places the bar at once, as it may have been hidden and left behind.
    onUpdate();
    if (!alwaysShow) ObjectTimers::delayedCall(this, showTime, [this] { object().setActive(false); });
    // The last hit can take health below zero; the clamp keeps the bar from turning inside out.
    targetScale = clamp01(car->hp() / car->maxHP());
    ObjectTimers::value(this, from, targetScale, slideTime, {this, &CarPropsHpBar::setFill});
}

void CarPropsHpBar::setFill(float share) {
    if (bar) bar->setLocalScale({share, 1, 1});
}

void CarPropsHpBar::onUpdate() {
    if (!car) return;
    // An actor that is not a CarBase counts as a boss, with its bar above the hit point.
    const bool onBoss = !dynamic_cast<const CarBase*>(car.get());
    const SceneObject& anchor = onBoss ? car->bulletHitPoint() : car->object();
    object().setPosition(anchor.position() + Axis::up * (onBoss ? bossLift : car->isRobot ? 3.5f : 2.5f));
    object().setForward(Axis::back);
}

void CarPropsHpBar::onLateUpdate() {
    const FollowCamera* chase = FollowCamera::Singleton();
    const Camera* view = chase ? chase->liveCamera() : nullptr;
    const LevelRuntime* level = LevelRuntime::Singleton();
    const auto* frame = object().component<MeshRenderer>();
    if (!view || !level || !frame || !car) return;
    const SceneObject& eye = view->object();
    // The level is drawn bent, so the screen position has to come from the curved place and not
    // the real one.
    const Vector3 drawnAt = level->ConvertToCurvePos(object().position());
    const bool atCamera = std::min(distance(eye.position(), drawnAt),
                                   distance(eye.position(), car->object().position())) < DebrisFade::hiddenDistance;
    // Switches the renderers rather than the object, which must stay active for this check to show
    // them again.
    for (MeshRenderer* part : object().componentsInChildren<MeshRenderer>()) part->setEnabled(!atCamera);
    const Vector3 seen = view->worldToScreen(drawnAt);
    // Nearer than the near plane, the projection is of no use for the shift below.
    if (atCamera || seen.z <= view->nearClip) return;

    const float pixelsPerMetre = view->pixelsPerMetre(seen.z);
    const float halfWidth = frame->worldBounds().size().x / 2 * pixelsPerMetre;
    const Rect screen = view->pixelRect();
    const float margin = LabelLayout::sideMargin * ui::screen().pixelScale() + halfWidth;
    const float lowest = screen.x + margin;
    const float highest = screen.x + screen.width - margin;
    // A bar wider than the screen keeps to its middle.
    const float wanted = lowest <= highest ? std::clamp(seen.x, lowest, highest) : screen.centre().x;
    // Converts pixels back to metres at the bar's depth: 100 pixels at 50 a metre move it 2 metres
    // along the camera's right.
    object().setPosition(object().position() + eye.right() * ((wanted - seen.x) / pixelsPerMetre));
}

}  // namespace ironlane
