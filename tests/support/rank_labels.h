/*
 * Projects the rank numbers and the player's car of the running level through a given camera, and
 * returns them as boxes on the screen. Both functions read LevelRuntime::Singleton() without a
 * check, so a level must exist before either is called.
 */
#pragma once

#include <optional>
#include <vector>

#include "battle/camera/follow_camera.h"
#include "battle/cars/car_player.h"
#include "battle/cars/car_rank_bar.h"
#include "battle/cars/label_layout.h"
#include "battle/level/level_runtime.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_renderer.h"

namespace ironlane {

/// The rivals' numbers as the chase view shows them, in pixels from the bottom left.
struct ShownNumber {
    LabelLayout::Box box;
    float opacity = 1;
    const CarRankBar* bar = nullptr;
};

inline std::vector<ShownNumber> shownNumbers(const Camera& camera) {
    std::vector<ShownNumber> shown;
    for (const Actor* car : LevelRuntime::Singleton()->cars) {
        const CarRankBar* bar = car ? car->object().componentInChildren<CarRankBar>() : nullptr;
        if (!bar || !bar->textObj || !bar->textObj->isLive() || bar->textObj->text.empty()) continue;
        const TextRenderer& text = *bar->textObj;
        const float opacity = text.sharedMaterial()->tint.a;
        const Vector3 at = text.object().position();
        const Vector3 centre = camera.worldToScreen(at);
        // A number that is fully transparent, or no farther away than the near plane, isn't on the
        // screen and gets no box.
        if (opacity <= 0 || centre.z <= camera.nearClip) continue;
        const SceneObject& eye = camera.object();
        // Half the text's width along the camera's right, and half its height along its up, are
        // projected too, so the box shrinks with distance as the text does.
        const Vector2 half(camera.worldToScreen(at + eye.right() * (text.extent().x / 2)).x - centre.x,
                           camera.worldToScreen(at + eye.up() * (text.extent().y / 2)).y - centre.y);
        shown.push_back({LabelLayout::Box::around(Vector2(centre), half), opacity, bar});
    }
    return shown;
}

/// Where the player's car shows, with its health bar, and the stretch of road just ahead of its bumper.
inline std::optional<LabelLayout::Box> playerAndRoadAhead(const Camera& camera) {
    const LevelRuntime& level = *LevelRuntime::Singleton();
    const CarPlayer* player = level.host.get();
    if (!player) return {};
    constexpr float roadAhead = 3;        ///< Metres.
    constexpr float healthBarTop = 0.2f;  ///< Metres above its middle.
    Bounds body;
    for (const MeshRenderer* part : player->object().componentsInChildren<MeshRenderer>()) {
        if (part->isLive() && part->object().name() != "fill") body.include(part->worldBounds());
    }
    // For a car at height 0 the top is 3.7 as a robot and 2.7 otherwise.
    const float top = player->object().position().y + (player->isRobot ? 3.5f : 2.5f) + healthBarTop;
    std::optional<LabelLayout::Box> box;
    // The eight corners are bent along the road's curve one by one before they are projected. The
    // first one starts the box, and the others widen it.
    for (const float x : {body.min.x, body.max.x}) {
        for (const float y : {body.min.y, std::max(body.max.y, top)}) {
            for (const float z : {body.min.z, body.max.z + roadAhead}) {
                const Vector2 point(camera.worldToScreen(level.ConvertToCurvePos({x, y, z})));
                box =
                    box ? LabelLayout::Box{min(box->min, point), max(box->max, point)} : LabelLayout::Box{point, point};
            }
        }
    }
    return box;
}

}  // namespace ironlane
