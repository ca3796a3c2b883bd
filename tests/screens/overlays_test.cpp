/*
 * Checks the windows that lie over others: tips, the loading screen and the guide that points at
 * one button. The fixture stops game time, so whatever runs out or moves here has to do so on real
 * time. Taps on two buttons of a window below are recorded by name, which shows what each overlay
 * lets through.
 */
#include "platform/scene/game_time.h"
#include "screens/full_screen_loading_window.h"
#include "screens/guide_manger.h"
#include "screens/guide_window.h"
#include "screens/tips_window.h"
#include "screens/ui_manager_extension.h"
#include "support/screens_test.h"

namespace ironlane {
namespace {

/// A paused game showing a window with two buttons.
class Overlays : public ScreensTest {
protected:
    static constexpr const char* wanted = "FailWindow/wanted";
    static constexpr const char* other = "FailWindow/other";

    // Window types are registered before a window is opened, and the two buttons stand apart so
    // that a tap on one can't hit the other.
    Overlays() {
        windows().ReqisterWindowType<TipsWindow>("Main");
        windows().ReqisterWindowType<FullScreenLoadingWindow>("Main");
        windows().ReqisterWindowType<GuideWindow>("Main", true);
        recordWindows<WinResConfig::FailWindow, WinResConfig::PauseWindow>();
        ui::Panel& content = *windows().Open("FailWindow", UILayer::HUD1)->contentPane();
        addButton(content, "wanted", {100, 300});
        addButton(content, "other", {200, 800});
        Time::setScale(0);
    }

    void addButton(ui::Panel& content, const std::string& name, Vector2 position) {
        ui::Panel& button = *windows().CreateUIPage("Main", "Button", false);
        button.setName(name);
        content.addChild(button);
        button.setPosition(position);
        // The name is captured by value because the handler outlives this call.
        button.onClick.set([this, name] { clicks.push_back(name); });
    }

    // Returns whether the guide opened, which it doesn't for a step already done.
    static bool guide() { return GuideManger::Singleton().OpenGuide(&widget(wanted), "step"); }

    StringList clicks;
};

TEST_F(Overlays, ASecondTipGetsItsOwnFullSecond) {
    UIManagerExtension::ShowTip("first");
    // The first tip would end at 1.0 s. The second starts at 0.8 s, so it must still show at 1.6 s
    // and be gone at 1.9 s.
    runSeconds(0.8f);
    UIManagerExtension::ShowTip(205);
    runSeconds(0.8f);
    EXPECT_TRUE(windows().IsOpen("TipsWindow"));
    EXPECT_EQ(widget("TipsWindow/tipTxt").text(), "Shop");
    runSeconds(0.3f);
    EXPECT_FALSE(windows().IsOpen("TipsWindow"));
}

TEST_F(Overlays, TheLoadingWindowBlocksTouchesUntilItCloses) {
    windows().Open<FullScreenLoadingWindow>(UILayer::Loading);
    tap(wanted);
    windows().Close<FullScreenLoadingWindow>();
    tap(other);
    EXPECT_THAT(clicks, testing::ElementsAre("other"));
}

TEST_F(Overlays, AGuideFollowsItsTargetAndLetsOnlyThatBeTappedAndOnlyOnce) {
    GuideManger::Singleton().OpenGuide(wanted, "step");
    // The target moves after the guide has opened, and two frames are enough for the mask to catch
    // up.
    widget(wanted).setPosition({300, 100});
    runFrames(2);
    EXPECT_EQ(widget("GuideWindow/mask/maskImage").centreInRoot(), widget(wanted).centreInRoot());
    tap(other);
    tap(wanted);
    EXPECT_THAT(clicks, testing::ElementsAre("wanted"));
    EXPECT_FALSE(windows().IsOpen("GuideWindow"));
    EXPECT_FALSE(guide());
}

TEST_F(Overlays, AGuideGivesUpOnATargetOutOfReachAndLeavesItsStepOpen) {
    const auto expectGivenUp = [this](const char* reason) {
        runFrames(2);
        EXPECT_FALSE(windows().IsOpen("GuideWindow")) << reason;
        EXPECT_FALSE(Archive::IsGuideStepCmp("step")) << reason;
    };
    GuideManger::Singleton().OpenGuide("MainWindow/CarsPage/baoyangBtn", "step");
    expectGivenUp("no such path");

    widget(wanted).setVisible(false);
    // The guide does open on a hidden target and gives up only in the frames that follow.
    EXPECT_TRUE(guide());
    expectGivenUp("hidden");
    // Shown again, the button leaves the covering window as the only obstacle in the next case.
    widget(wanted).setVisible(true);

    guide();
    windows().Open("PauseWindow", UILayer::HUD1);
    expectGivenUp("covered");
    windows().Close("PauseWindow");

    guide();
    ASSERT_TRUE(windows().IsOpen("GuideWindow"));
    // This case comes last because it destroys the button for good.
    widget(wanted).destroyNow();
    expectGivenUp("disposed");
}

}  // namespace
}  // namespace ironlane
