/*
 * Feeds made-up touches and keys to InputManager and checks which handlers hear them.
 * Input::press, move, lift and setKey only set the device state; nothing is delivered until poll()
 * runs frames and calls HandleInput after each. Handlers note a word in the shared Listener, and
 * poll() returns and clears those words, so an expectation covers only what happened since the
 * last poll.
 */
#include "framework/input_manager.h"

#include "platform/device/device.h"
#include "platform/ui/graph.h"
#include "platform/ui/screen.h"
#include "support/engine_test.h"

namespace ironlane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Object {
    void dragStart() { heard.push_back("start"); }
    void drag(const Gesture&) { heard.push_back("drag"); }
    void dragEnd() { heard.push_back("end"); }
    void tap(const Gesture&) { heard.push_back("tap"); }
    void down(int, Vector2) { heard.push_back("down"); }
    void key(Key) { heard.push_back("key"); }
    void over(ui::Widget& widget) { heard.push_back(widget.name()); }
    void zoom(float value, float) { latestZoom = value; }

    std::vector<std::string> heard;
    float latestZoom = 0;
};

/// A widget covers the top left corner of the screen.
class InputManagerTest : public EngineTest {
protected:
    InputManagerTest() {
        auto& corner = make<ui::Graph>();
        corner.setName("slot_1");
        corner.setSize({200, 200});
        corner.setTouchable(true);
        ui::screen().root().addChild(corner);
        input.Init();
        // This drag handler is in place for all the tests, which matters where one of them
        // registers it again.
        input.RegisterSceneDragHandle({&listener, &Listener::drag});
    }

    /// What the handlers heard in the next few frames.
    std::vector<std::string> poll(int frames = 4) {
        for (int frame = 0; frame < frames; ++frame) {
            runFrames();
            input.HandleInput(1 / 60.0f);
        }
        return std::exchange(listener.heard, {});
    }

    InputManager& input = InputManager::Singleton();
    Listener& listener = make<Listener>();
    // Input's y runs upward from the bottom edge, so this point is 10 below the top and inside the
    // widget.
    const Vector2 onUi{10, device().screenHeight - 10};
    const Vector2 onScene{300, 300};
};

TEST_F(InputManagerTest, GesturesReachTheSceneOnlyOffTheUi) {
    input.RegisterSceneDragStartHandle({&listener, &Listener::dragStart});
    input.RegisterSceneDragEndHandle({&listener, &Listener::dragEnd});
    input.RegisterSceneTapHandle({&listener, &Listener::tap});
    for (const Vector2& point : {onUi, onScene}) {
        Input::press(point);
        Input::lift();
        EXPECT_EQ(poll().size(), point == onUi ? 0u : 1u);
    }

    Input::press(onUi);
    Input::move(onUi + Vector2(50, 0));
    // The finger has moved 50 but is still over the widget, so a start is reported and no drag.
    EXPECT_THAT(poll(), ElementsAre("start"));
    Input::move(onScene);
    Input::lift();
    // Once the finger is over the scene the start is heard again, followed by the drag and the
    // end.
    EXPECT_THAT(poll(), ElementsAre("start", "drag", "end"));
}

TEST_F(InputManagerTest, APinchZoomsAndHoldsBackDragsUntilJustAfterItsEnd) {
    input.RegisterZoomHandle({&listener, &Listener::zoom});
    Input::press(onScene);
    Input::press(onScene + Vector2(50, 0), 1);
    Input::move(onScene + Vector2(150, 0), 1);
    poll();
    // The fingers go from 50 to 150 apart and give 0.3. Moving the first by 20 then closes the gap
    // to 130 and gives -0.2, so the sign follows the change but the size is not proportional to
    // it.
    EXPECT_FLOAT_EQ(listener.latestZoom, 0.3f);
    Input::move(onScene + Vector2(20, 0));
    EXPECT_THAT(poll(), IsEmpty());
    EXPECT_FLOAT_EQ(listener.latestZoom, -0.2f);

    Input::lift(1);
    poll();
    Input::move(onScene);
    // Movement just after the pinch is dropped, not saved up: 15 more frames bring no drag, and
    // only a fresh move does.
    EXPECT_THAT(poll(15), IsEmpty());
    Input::move(onScene + Vector2(20, 0));
    EXPECT_THAT(poll(), ElementsAre("drag"));
}

TEST_F(InputManagerTest, ADragHandlerIsHeldOnceButAButtonHandlerAsOftenAsItIsRegistered) {
    input.SendMouseDown(onScene);
    EXPECT_THAT(Log::takeErrors(), ElementsAre("onMouseDown is null"));

    input.RegisterSceneDragHandle({&listener, &Listener::drag});
    for (int times = 0; times < 3; ++times) input.RegisterMouseDownHandle({&listener, &Listener::down});
    // One removal takes away one of the three registrations, which leaves the two "down" entries
    // expected below. The drag handler was registered twice, counting the fixture's, and is heard
    // once.
    input.UnRegisterMouseDownHandle({&listener, &Listener::down});
    input.RegisterKeyDownHandle({&listener, &Listener::key});
    Input::press(onScene);
    Input::move(onScene + Vector2(50, 0));
    Input::setKey(Key::Escape, true);
    EXPECT_THAT(poll(), ElementsAre("down", "down", "drag", "key"));
}

TEST_F(InputManagerTest, AMovingFingerReportsAMatchingWidgetOnce) {
    // The key needs to match only part of the widget's name: "slot" finds slot_1, while "other"
    // stays silent.
    input.RegisterUITouchMoveHandle("slot", {&listener, &Listener::over});
    input.RegisterUITouchMoveHandle("other", {&listener, &Listener::over});
    Input::press(onUi);
    Input::move(onUi + Vector2(20, 0));
    EXPECT_THAT(poll(), ElementsAre("slot_1"));
    // The finger is still over the same widget, so it is not reported again.
    Input::move(onUi + Vector2(40, 0));
    EXPECT_THAT(poll(), IsEmpty());
}

}  // namespace
}  // namespace ironlane
