/*
 * Feeds presses, moves, keys and window positions into the shared Input state and checks what a
 * game reads from it frame by frame. Events wait until runFrames plays them out, so checks follow
 * a frame, not the call that caused it. As this state carries over, the loops lift the finger and
 * run spare frames before their next round. The gesture test sits one layer higher, where
 * recognizer components turn the same input into onGesture calls.
 */
#include "platform/input/input.h"

#include "platform/device/device.h"
#include "platform/input/gestures.h"
#include "platform/input/window_events.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace ironlane {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, WhatHappensWithinOneFrameIsSpreadOverSeveralAndNothingIsLost) {
    Input::press({10, 10});
    Input::move({50, 10});
    Input::lift();
    for (const auto phase : {Touch::Phase::Began, Touch::Phase::Moved, Touch::Phase::Ended}) {
        // Each pass plays one of the three waiting events. The delta is 50 - 10 = 40 in the Moved
        // frame and 0 in the others.
        runFrames();
        ASSERT_EQ(Input::touches().size(), 1u);
        EXPECT_EQ(Input::touches()[0].phase, phase);
        EXPECT_EQ(Input::wentDown(0), phase == Touch::Phase::Began);
        EXPECT_EQ(Input::wentUp(0), phase == Touch::Phase::Ended);
        EXPECT_EQ(Input::pointerDelta().x, phase == Touch::Phase::Moved ? 40 : 0);
    }

    Input::setKey(Key::Escape, true);
    Input::setKey(Key::Escape, false);
    // Press and release both came before this frame, yet the press still shows, and the key is up
    // a frame later.
    runFrames();
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_TRUE(Input::wentDown(Key::Escape));
    runFrames();
    EXPECT_FALSE(Input::anyKeyHeld());
}

TEST_F(InputTest, AWindowOfAnyShapeShowsAPhoneShapedScreenThatTouchesMapInto) {
    struct Case {
        glm::ivec2 window;
        glm::ivec4 screen;  ///< Left, bottom, width and height in the window.
    };
    // The screen's shape stays between 9:16 and 9:20: 1920x1080 gives a width of 1080 * 9 / 16 =
    // 608 and a left edge of (1920 - 608) / 2 = 656, while 400x1200 gives a height of 400 * 20 / 9
    // = 889.
    const Case cases[]{{{540, 1170}, {0, 0, 540, 1170}},   {{1920, 1080}, {656, 0, 608, 1080}},
                       {{900, 900}, {197, 0, 506, 900}},   {{1080, 608}, {369, 0, 342, 608}},
                       {{1440, 3200}, {0, 0, 1440, 3200}}, {{400, 1200}, {0, 155, 400, 889}},
                       {{1080, 1920}, {0, 0, 1080, 1920}}};
    for (const auto& [window, screen] : cases) {
        Device& shown = device();
        shown.fitWindow(window.x, window.y);
        EXPECT_EQ(glm::ivec4(shown.screenLeft, shown.screenBottom, shown.screenWidth, shown.screenHeight), screen)
            << window.x << "x" << window.y;

        // The window's top left corner of the screen is the screen's top left.
        const Vector2 corner(screen.x, window.y - screen.y - screen.w);
        // Window positions count down from the top and the pointer counts up from the bottom,
        // hence screen.w - 20 below.
        pressInWindow(corner + Vector2(10, 20));
        runFrames();
        EXPECT_EQ(Input::pointer(), Vector2(10, screen.w - 20));
        // Off the screen a finger that is down keeps to its edge, and one that comes down there does nothing.
        moveInWindow(Vector2(-50, window.y + 50));
        runFrames();
        EXPECT_EQ(Input::pointer(), Vector2());
        Input::lift();
        // This is the window's top left pixel, which lies on the screen only when there are no
        // bars.
        pressInWindow(Vector2(0.5f));
        runFrames(3);
        EXPECT_EQ(Input::touches().empty(), screen.x > 0 || screen.y > 0);
        Input::lift();
        runFrames(2);
    }
}

TEST_F(InputTest, EachStrokeIsTheGesturesThatItLooksLike) {
    std::string seen;
    auto& holder = SceneObject::create("recognizers");
    const auto note = [&](GestureRecognizer& recognizer, std::string name) {
        // The name is captured by value because the parameter is gone once note returns.
        recognizer.onGesture.add({&holder, [&seen, name](const Gesture& gesture) {
                                      if (gesture.phase == Gesture::Phase::Ended) seen += name;
                                  }});
    };
    note(holder.addComponent<DragRecognizer>(), "drag ");
    note(holder.addComponent<TapRecognizer>(), "tap ");
    note(holder.addComponent<LongPressRecognizer>(), "long press ");
    note(holder.addComponent<SwipeRecognizer>(), "swipe ");

    const struct {
        float pixels, seconds;
        const char* gestures;
    } strokes[] = {
        {0, 0, "tap "}, {3, 0.2f, "tap "}, {3, 1, "long press "}, {200, 0.2f, "drag swipe "}, {200, 1, "drag "}};
    for (const auto& [pixels, seconds, gestures] : strokes) {
        Input::press({100, 100});
        Input::move({100 + pixels, 100});
        runSeconds(seconds);
        Input::lift();
        runFrames(4);
        // The exchange also empties the record for the next stroke.
        EXPECT_EQ(std::exchange(seen, ""), gestures) << pixels << " pixels in " << seconds << " s";
    }
}

}  // namespace
}  // namespace ironlane
