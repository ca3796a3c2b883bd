#include "battle/cars/car_rank_bar.h"

#include <cmath>

#include "battle/camera/follow_camera.h"
#include "battle/level/level_runtime.h"
#include "platform/render/camera.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/fields.h"
#include "platform/ui/screen.h"

namespace ironlane {
namespace {

// What the run's HUD covers, in UI units: the rank, distance and pause row at the top, and the heart and energy bar at
// the bottom. The sides keep a little air.
constexpr float hudTop = 176;
constexpr float hudBottom = 262;
constexpr float sideMargin = 12;

constexpr float glyphWidth = 0.62f;   ///< Of the text's size, for a digit with its outline.
constexpr float glyphHeight = 0.86f;  ///< Of the text's size.

}  // namespace

void CarRankBar::loadFields(const Fields& fields) {
    fields.read("textObj", textObj);
}

void CarRankBar::OnRank() {
    if (textObj) textObj->text = std::to_string(car->rank());
}

void CarRankBar::onUpdate() {
    const LevelRuntime* level = LevelRuntime::Singleton();
    if (!car || !level) return;
    object().setPosition(level->ConvertToCurvePos(car->object().position() + Axis::up * (car->isRobot ? 4.5f : 3.2f)));
    const FollowCamera* camera = FollowCamera::Singleton();
    if (camera && camera->cameraTransform) object().lookAt(camera->cameraTransform->position());
}

// Once the chase camera has moved for the frame.
void CarRankBar::onLateUpdate() {
    const Camera* view = Camera::main();
    if (!textObj || !view || &textObj->object() == &object()) return;
    SceneObject& label = textObj->object();
    const Vector3 anchor = object().position();
    label.setPosition(anchor);
    const Vector3 seen = view->worldToScreen(anchor);
    if (seen.z <= view->nearClip) return;

    // A rival at the screen's edge or under the HUD would have its number cut off or hidden: it is kept on screen.
    // How big the number shows at its distance, and where it may stand whole.
    const Rect frame = view->pixelRect();
    const float pixelsPerMetre = frame.height / (2 * seen.z * std::tan(view->fieldOfView * radiansPerDegree / 2));
    const float unit = ui::screen().pixelScale();
    const Vector2 half = Vector2{glyphWidth * static_cast<float>(textObj->text.size()), glyphHeight} *
                         (textObj->size / 2 * pixelsPerMetre);
    const Vector2 lowest{frame.x + sideMargin * unit + half.x, frame.y + hudBottom * unit + half.y};
    const Vector2 highest{frame.x + frame.width - sideMargin * unit - half.x,
                          frame.y + frame.height - hudTop * unit - half.y};
    // A number too big for the space keeps to its middle.
    const Vector2 wanted{lowest.x <= highest.x ? std::clamp(seen.x, lowest.x, highest.x) : frame.centre().x,
                         lowest.y <= highest.y ? std::clamp(seen.y, lowest.y, highest.y) : frame.centre().y};
    const Vector2 shift = (wanted - Vector2{seen.x, seen.y}) / pixelsPerMetre;
    const SceneObject& eye = view->object();
    label.setPosition(anchor + eye.right() * shift.x + eye.up() * shift.y);
}

}  // namespace ironlane
