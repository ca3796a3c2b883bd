/*
 * Runs the same checks in windows of several shapes, from wide to very tall: the outer buttons of
 * the home screen lie fully inside it, and touches start a run only when they land on it.
 */
#include "play/play_test.h"

namespace ironlane {
namespace {

/// A desktop window of that many pixels.
class AnyWindow : public PlayTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The size is set during construction, before the test body boots the game.
    AnyWindow() { std::tie(options.width, options.height) = GetParam(); }

    bool isPlaying() { return state()["playing"]; }
};

TEST_P(AnyWindow, ShowsTheWholeHomeScreenAndTakesTouchesOnlyThere) {
    boot();
    until("MainWindow");
    for (const char* corner :
         {"MainWindow/setBtn", "MainWindow/diamondBtn", "MainWindow/carBtn", "MainWindow/shopBtn"}) {
        // The rectangle holds left, top, width and height as fractions, so a button at 0.95 that
        // is 0.1 wide would end at 1.05 and fail.
        const Json rect = run(std::string("ui ") + corner)["rect"];
        EXPECT_GE(rect[0].get<float>(), 0) << corner;
        EXPECT_GE(rect[1].get<float>(), 0) << corner;
        EXPECT_LE(rect[0].get<float>() + rect[2].get<float>(), 1) << corner;
        EXPECT_LE(rect[1].get<float>() + rect[3].get<float>(), 1) << corner;
    }

    // Beside the screen, or beyond the window where the screen fills it.
    for (const char* beside : {"-0.1 0.6", "1.1 0.6", "0.5 -0.02", "0.5 1.02"}) {
        run(std::string("press ") + beside);
        run("lift");
        EXPECT_FALSE(isPlaying()) << beside;
    }
    // Settings open and close normally, so the touches outside left nothing stuck.
    tap("MainWindow/setBtn");
    until("SettingWindow");
    back();
    until("MainWindow");
    run("press 0.5 0.6");
    run("lift");
    EXPECT_TRUE(isPlaying());
}

// The generated names, such as `1080x608`, use only characters that GoogleTest allows in test
// names.
INSTANTIATE_TEST_SUITE_P(Size, AnyWindow,
                         testing::Values(std::pair(1080, 608), std::pair(900, 900), std::pair(1920, 1080),
                                         std::pair(400, 866), std::pair(1440, 3200), std::pair(600, 1500)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace ironlane
