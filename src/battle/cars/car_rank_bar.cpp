#include "battle/cars/car_rank_bar.h"

#include "battle/camera/follow_camera.h"
#include "battle/level/level_runtime.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/fields.h"

namespace ironlane {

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

}  // namespace ironlane
