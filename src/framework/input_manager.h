#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"
#include "platform/input/gestures.h"

namespace ironlane {

namespace ui {
class Widget;
}

/// The button (0 is also the first finger) and where it is on the screen.
using MouseDownCallback = Handler<int, Vector2>;
using MouseUpCallback = Handler<int, Vector2>;
/// Also how far it moved in x and y, and the frame's time.
using MouseCallback = Handler<int, Vector2, float, float, float>;
using KeyDownCallback = Handler<Key>;
using KeyCallback = Handler<Key>;
/// The zoom and the frame's time.
using ZoomCallback = Handler<float, float>;
using OnUITouchCallBack = Handler<ui::Widget&>;

/// Turns input into calls of registered handlers, and keeps gestures on the UI away from the 3D scene.
class InputManager final : public SingletonBase<InputManager> {
public:
    using SceneDragEvent = Handler<const Gesture&>;
    using ScenePinchEvent = SceneDragEvent;
    using SceneTapEvent = SceneDragEvent;
    using SceneLongPressEvent = SceneDragEvent;
    using SceneSwipeEvtEvent = SceneDragEvent;

    void Init();
    /// Once a frame, late.
    void HandleInput(float deltaTime);

    // Each registration has its pair that takes the handler out again, once.

    /// SceneDrag: every report of a drag over the 3D view, unless a pinch holds it back. A handler is held once.
    void RegisterSceneDragHandle(const SceneDragEvent& handler) { addOnce(drapEvt, handler); }
    void UnRegisterSceneDragHandle(const SceneDragEvent& handler) { drapEvt.remove(handler); }
    /// SceneDragStart: a drag began, on the UI too, or slid off the UI onto the 3D view. A handler is held once.
    void RegisterSceneDragStartHandle(const Action& handler) { addOnce(drapStartEvt, handler); }
    void UnRegisterSceneDragStartHandle(const Action& handler) { drapStartEvt.remove(handler); }
    /// SceneDragEnd: a drag over the 3D view ended. A handler is held once.
    void RegisterSceneDragEndHandle(const Action& handler) { addOnce(drapEndEvt, handler); }
    void UnRegisterSceneDragEndHandle(const Action& handler) { drapEndEvt.remove(handler); }
    /// SceneTap: a tap off the UI. A handler is held once.
    void RegisterSceneTapHandle(const SceneTapEvent& handler) { addOnce(tapEvt, handler); }
    void UnRegisterSceneTapHandle(const SceneTapEvent& handler) { tapEvt.remove(handler); }
    /// SceneLongPress: a long press off the UI. A handler is held once.
    void RegisterSceneLongPressHandle(const SceneLongPressEvent& handler) { addOnce(longPressEvt, handler); }
    void UnRegisterSceneLongPressHandle(const SceneLongPressEvent& handler) { longPressEvt.remove(handler); }
    /// ScenePinch: every report of a pinch but its end, wherever it began.
    void RegisterScenePinchHandle(const ScenePinchEvent& handler) { pinchEvt.add(handler); }
    void UnRegisterScenePinchHandle(const ScenePinchEvent& handler) { pinchEvt.remove(handler); }
    /// SceneSwipe: a swipe off the UI.
    void RegisterSceneSwipeHandle(const SceneSwipeEvtEvent& handler) { swipeEvt.add(handler); }
    void UnRegisterSceneSwipeHandle(const SceneSwipeEvtEvent& handler) { swipeEvt.remove(handler); }
    void RegisterMouseDownHandle(const MouseDownCallback& handler) { onMouseDown.add(handler); }
    void UnRegisterMouseDownHandle(const MouseDownCallback& handler) { onMouseDown.remove(handler); }
    void RegisterMouseUpHandle(const MouseUpCallback& handler) { onMouseUp.add(handler); }
    void UnRegisterMouseUpHandle(const MouseUpCallback& handler) { onMouseUp.remove(handler); }
    void RegisterMouseHandle(const MouseCallback& handler) { onMouse.add(handler); }
    void UnRegisterMouseHandle(const MouseCallback& handler) { onMouse.remove(handler); }
    void RegisterKeyHandle(const KeyCallback& handler) { onKey.add(handler); }
    void UnRegisterKeyHandle(const KeyCallback& handler) { onKey.remove(handler); }
    void RegisterKeyDownHandle(const KeyDownCallback& handler) { onKeyDown.add(handler); }
    void UnRegisterKeyDownHandle(const KeyDownCallback& handler) { onKeyDown.remove(handler); }
    void RegisterZoomHandle(const ZoomCallback& handler) { onZoom.add(handler); }
    void UnRegisterZoomHandle(const ZoomCallback& handler) { onZoom.remove(handler); }

    /// Reports each widget that a moving finger comes onto, when its name contains `name`.
    void RegisterUITouchMoveHandle(const std::string& name, const OnUITouchCallBack& handle);
    void UnRegisterUITouchMoveHandle(const std::string& name, const OnUITouchCallBack& handle);
    /// The widget follows the finger while such reports run.
    void RegisterTouchFollow(ui::Widget& follower);
    void UnRegisterTouchFollow() { uiFollowObj = nullptr; }

    bool IsTouchUI() const;
    ui::Widget* GetUITouchTarget() const;
    void SendMouseDown(Vector2 pos);
    Vector3 MousePosition() const { return {Input::pointer(), 0}; }
    bool IsKeyMove() const { return false; }
    void setPinchFalse() { isPinch = false; }

private:
    template <class... Args>
    static void addOnce(HandlerList<Args...>& list, const Handler<Args...>& handler) {
        list.remove(handler);
        list.add(handler);
    }

    void onDrag(const Gesture& gesture);
    void onPinch(const Gesture& gesture);
    void pollButtons(float deltaTime);
    void pollZoom(float deltaTime);
    void pollKeys();
    void reportUiTouchMove();

    HandlerList<int, Vector2> onMouseDown, onMouseUp;
    HandlerList<int, Vector2, float, float, float> onMouse;
    HandlerList<Key> onKey, onKeyDown;
    HandlerList<float, float> onZoom;
    HandlerList<const Gesture&> drapEvt, pinchEvt, tapEvt, longPressEvt, swipeEvt;
    HandlerList<> drapStartEvt, drapEndEvt;

    bool isInit = false;
    bool isDrap = false;            ///< A drag over the scene is going on.
    bool isPinch = false;           ///< A pinch is going on, or has only just ended.
    bool isPinchBeginOnUI = false;  ///< Never set: a pinch counts wherever it begins.
    std::vector<Key> keyList;       ///< Every key there is, from the first poll on.
    Touch touch0, touch1;           ///< The two fingers of a zoom.
    float newDistance = 0;          ///< Pixels between them at their latest move.
    float oldDistance = 0;          ///< Pixels between them that the next move is measured from.
    float scrollValue = 0;          ///< The latest zoom.

    std::vector<std::string> uiNameKeyWords;                 ///< Fragments of the names of widgets to report,
    std::vector<HandlerList<ui::Widget&>> uiTouchCallBacks;  ///< and who hears of each.
    bool RegisterUITouch = false;                            ///< Moving fingers are being followed on the UI.
    Ref<ui::Widget> OldTouchObj;                             ///< The widget reported last.
    Ref<ui::Widget> uiFollowObj;
};

}  // namespace ironlane
