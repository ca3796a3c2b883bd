#include "battle/cars/car_rank_bar.h"

#include <algorithm>

#include "battle/camera/follow_camera.h"
#include "battle/cars/car_player.h"
#include "battle/cars/debris_fade.h"
#include "battle/cars/label_layout.h"
#include "battle/level/level_runtime.h"
#include "platform/render/camera.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"
#include "platform/ui/screen.h"

namespace ironlane {
namespace {

// What the run's HUD covers, in UI units: the rank, distance and pause row at the top, and the heart and energy bar at
// the bottom. The sides keep a little air.
constexpr float hudTop = 176;
constexpr float hudBottom = 262;
constexpr float sideMargin = LabelLayout::sideMargin;

// How tall a number's line is on the screen, in UI units: up close it stays the size of a label, far off it can still
// be read.
constexpr float tallestLine = 66;
constexpr float shortestLine = 38;
constexpr float labelGap = 16;   ///< UI units between two numbers, so that they never read as one.
constexpr float reachShare = 2;  ///< Of a number's line: how far it may leave its car to make way.

// The road near the player's car, which no number covers, in metres: its lane from just behind it to a little ahead,
// up to the top of its health bar.
constexpr float laneHalfWidth = 1.7f;
constexpr float roadBehind = 3;
constexpr float roadAhead = 6;
constexpr float carTop = 2.8f;
constexpr float robotTop = 3.8f;

struct RankBars {
    std::vector<Ref<CarRankBar>> all;
    long laidOutIn = -1;  ///< The frame.
};

std::optional<LabelLayout::Box> roadNearPlayer(const Camera& view, const LevelRuntime& level) {
    const CarPlayer* player = level.host.get();
    if (!player || player->IsDead()) return {};
    const Vector3 at = player->object().position();
    const float top = player->isRobot ? robotTop : carTop;
    std::optional<LabelLayout::Box> box;
    for (const float x : {-laneHalfWidth, laneHalfWidth}) {
        for (const float y : {0.0f, top}) {
            for (const float z : {-roadBehind, roadAhead}) {
                const Vector3 seen = view.worldToScreen(level.ConvertToCurvePos(at + Vector3(x, y, z)));
                if (seen.z <= view.nearClip) continue;
                const Vector2 point(seen);
                box =
                    box ? LabelLayout::Box{min(box->min, point), max(box->max, point)} : LabelLayout::Box{point, point};
            }
        }
    }
    return box;
}

}  // namespace

void CarRankBar::loadFields(const Fields& fields) {
    fields.read("textObj", textObj);
}

void CarRankBar::onStart() {
    CarProps::onStart();
    global<RankBars>().all.emplace_back(this);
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

// The numbers are seen only in the chase view. There the nearest are placed first; a number keeps clear of the HUD,
// of the road near the player's car and of the numbers already placed, and fades as its car comes up to the camera, as
// a wreck's pieces do.
void CarRankBar::onLateUpdate() {
    RankBars& bars = global<RankBars>();
    if (std::exchange(bars.laidOutIn, Time::frameCount()) == Time::frameCount()) return;
    std::erase_if(bars.all, [](const Ref<CarRankBar>& bar) { return !bar; });

    const FollowCamera* chase = FollowCamera::Singleton();
    const Camera* view = chase ? chase->liveCamera() : nullptr;
    const LevelRuntime* level = LevelRuntime::Singleton();
    struct Seen {
        CarRankBar* bar;
        Vector3 point;  ///< Of its car's spot on the screen, and its depth.
        float opacity;
    };
    std::vector<Seen> seen;
    for (const Ref<CarRankBar>& bar : bars.all) {
        TextRenderer* text = bar->textObj.get();
        if (!bar->isLive() || !text || &text->object() == &bar->object()) continue;
        SceneObject& label = text->object();
        label.setPosition(bar->object().position());
        label.setLocalScale(Vector3(1));
        const Vector3 point = view ? view->worldToScreen(label.position()) : Vector3();
        const bool inSight =
            view && level && bar->car && !bar->car->IsDead() && !text->text.empty() && point.z > view->nearClip;
        const Vector3 eye = view ? view->object().position() : Vector3();
        const float opacity = inSight ? DebrisFade::opacityAt(std::min(distance(eye, label.position()),
                                                                       distance(eye, bar->car->object().position())))
                                      : 0;
        if (opacity > 0) {
            seen.push_back({bar.get(), point, opacity});
        } else {
            text->setEnabled(false);
        }
    }
    if (seen.empty()) return;

    // A number at the screen's edge or under the HUD would be cut off or hidden: it is kept inside the free area.
    const Rect frame = view->pixelRect();
    const float unit = ui::screen().pixelScale();
    LabelLayout layout({{frame.x + sideMargin * unit, frame.y + hudBottom * unit},
                        {frame.x + frame.width - sideMargin * unit, frame.y + frame.height - hudTop * unit}},
                       labelGap * unit);
    if (const auto road = roadNearPlayer(*view, *level)) layout.keepClearOf(*road);
    std::ranges::sort(seen, {}, [](const Seen& one) { return one.point.z; });
    const SceneObject& eye = view->object();
    for (const auto& [bar, point, opacity] : seen) {
        TextRenderer& text = *bar->textObj;
        const float pixelsPerMetre = view->pixelsPerMetre(point.z);
        const Vector2 natural = text.extent() * pixelsPerMetre;
        const float line = std::clamp(natural.y, shortestLine * unit, tallestLine * unit);
        const float scale = line / natural.y;
        const auto spot = layout.place(Vector2(point), natural * (scale / 2), reachShare * line);
        text.setEnabled(spot.has_value());
        if (!spot) continue;
        const Vector2 shift = (*spot - Vector2(point)) / pixelsPerMetre;
        SceneObject& label = text.object();
        label.setPosition(label.position() + eye.right() * shift.x + eye.up() * shift.y);
        label.setLocalScale(Vector3(scale));
        text.material().tint.a = opacity;
    }
}

}  // namespace ironlane
