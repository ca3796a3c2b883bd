/*
 * Plays a race in several window sizes and checks, step by step, that the rivals' place numbers
 * stay readable and overlap neither the road ahead, the HUD nor one another. Health bars must also
 * lie wholly within the view's width. The HUD is measured once near the start; numbers, road and
 * bars are measured again after each short stretch of autoplay, in the pixels of the chase camera.
 */
#include "battle/cars/car_props_hp_bar.h"
#include "platform/ui/screen.h"
#include "play/play_test.h"
#include "support/rank_labels.h"

namespace ironlane {
namespace {

/// A whole first race, in a window of that many pixels.
class OverTheRivals : public PlayTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Has to happen before the first command, since the driver is created from `options` then.
    OverTheRivals() { std::tie(options.width, options.height) = GetParam(); }

    /// What the HUD shows, in pixels from the bottom left of the chase view.
    std::vector<LabelLayout::Box> hud(const Camera& camera) {
        const Rect frame = camera.pixelRect();
        std::vector<LabelLayout::Box> boxes;
        for (const char* part : {"selfRank", "selfMileage", "pauseBtn", "hp", "energyProgress"}) {
            const Json rect = run(fmt::format("ui BattleWindow/{}", part))["rect"];
            // The rectangle counts from the top and the boxes from the bottom. A top of 0.1 and a
            // height of 0.05 give a lower edge of 0.85, so 850 to 900 in a view 1000 pixels high.
            const Vector2 corner(rect[0].get<float>(), 1 - rect[1].get<float>() - rect[3].get<float>());
            const Vector2 size(rect[2].get<float>(), rect[3].get<float>());
            const Vector2 pixels(frame.width, frame.height);
            boxes.push_back({corner * pixels, (corner + size) * pixels});
        }
        return boxes;
    }
};

TEST_P(OverTheRivals, ReadAsLabelsClearOfTheRoadTheHudAndEachOtherBesideWholeHealthBars) {
    boot();
    run("autoplay 0.5");
    const Camera& camera = *FollowCamera::Singleton()->liveCamera();
    const std::vector<LabelLayout::Box> covered = hud(camera);
    const float unit = ui::screen().pixelScale();
    int framesWithNumbers = 0;
    // At most 800 steps of 0.05 seconds, or 40 seconds, unless the race ends sooner.
    for (int step = 0; step < 40 * 20 && top() == "BattleWindow"; ++step) {
        run("autoplay 0.05");
        const std::vector<ShownNumber> shown = shownNumbers(camera);
        framesWithNumbers += !shown.empty();
        const auto road = playerAndRoadAhead(camera);
        for (auto number = shown.begin(); number != shown.end(); ++number) {
            SCOPED_TRACE(fmt::format("{:.2f} s, place {}", step * 0.05, number->bar->textObj->text));
            const float height = number->box.max.y - number->box.min.y;
            EXPECT_LE(height, 80 * unit);
            // The least height applies to fully opaque numbers; one that is still fading may be
            // smaller.
            if (number->opacity >= 1) {
                EXPECT_GE(height, 30 * unit);
            }
            if (road) {
                EXPECT_FALSE(number->box.crowds(*road, 0));
            }
            for (const LabelLayout::Box& part : covered) {
                EXPECT_FALSE(number->box.crowds(part, 0));
            }
            // Starting after the current number compares each pair once and no number with itself.
            for (auto other = std::next(number); other != shown.end(); ++other) {
                EXPECT_FALSE(number->box.crowds(other->box, 4 * unit)) << other->bar->textObj->text;
            }
        }
        for (const Actor* car : LevelRuntime::Singleton()->cars) {
            const auto* bar = car ? car->object().componentInChildren<CarPropsHpBar>() : nullptr;
            const auto* frame = bar ? bar->object().component<MeshRenderer>() : nullptr;
            if (!frame || !frame->isLive()) continue;
            // The bar's position is converted to the curved road before projection, so that the
            // check uses the place where it is drawn.
            const Vector3 drawnAt = LevelRuntime::Singleton()->ConvertToCurvePos(bar->object().position());
            const Vector3 halfWidth = Axis::right * (frame->worldBounds().size().x / 2);
            SCOPED_TRACE(fmt::format("{:.2f} s, health bar", step * 0.05));
            EXPECT_GE(camera.worldToScreen(drawnAt - halfWidth).x, 0);
            EXPECT_LE(camera.worldToScreen(drawnAt + halfWidth).x, camera.pixelRect().width);
        }
        // One bad step is enough; going on would repeat much the same failure for the rest of the
        // race.
        if (HasFailure()) break;
    }
    EXPECT_GT(framesWithNumbers, 200) << "the rivals' places are shown through most of the race";
}

INSTANTIATE_TEST_SUITE_P(Size, OverTheRivals,
                         testing::Values(std::pair(290, 512), std::pair(540, 1170), std::pair(1920, 1200)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace ironlane
