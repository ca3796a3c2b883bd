/*
 * Input reaches the registered handlers by two routes. Recognizers found in the scene graph push
 * their gestures to the subscriptions that Init makes, while HandleInput, which does nothing until
 * Init has run, polls buttons, zoom, keys and moving fingers. Drag and pinch share their flags
 * across reports, so that a pinch silences drag reports for its own length and a moment longer.
 * Whether a gesture counts as one over the scene is settled by a hit test of the UI at the time it
 * is reported.
 */
#include "framework/input_manager.h"

#include "framework/coroutine_manager.h"
#include "framework/res_helper.h"
#include "platform/scene/scene_graph.h"
#include "platform/ui/screen.h"

namespace ironlane {
namespace {

constexpr float pinchAftermath = 0.15f;  ///< Seconds in which a lifting finger doesn't count as a drag.

template <class Recognizer>
void subscribe(Handler<const Gesture&> rule) {
    // The search is made once, at subscription, so the recognizers must already be in the scene
    // graph. A kind that isn't found is skipped, and its gesture is then not reported.
    if (auto* recognizer = global<SceneGraph>().find<Recognizer>()) recognizer->onGesture.add(std::move(rule));
}

bool anyFingerMoved() {
    return std::ranges::count(Input::touches(), Touch::Phase::Moved, &Touch::phase) > 0;
}

}  // namespace

void InputManager::Init() {
    isInit = true;
    if (SceneObject* recognizers = ResHelper::Instantiate("GestureInputTemplate")) recognizers->keepAcrossScenes();
    // The wrapper holds the handler list by reference, so handlers registered after Init are
    // called as well. That works because the lists are members and live as long as this object
    // does.
    const auto offUi = [this](HandlerList<const Gesture&>& handlers) {
        return SceneDragEvent(this, [this, &handlers](const Gesture& gesture) {
            if (!IsTouchUI()) handlers(gesture);
        });
    };
    subscribe<DragRecognizer>({this, &InputManager::onDrag});
    subscribe<PinchRecognizer>({this, &InputManager::onPinch});
    subscribe<TapRecognizer>(offUi(tapEvt));
    subscribe<LongPressRecognizer>(offUi(longPressEvt));
    subscribe<SwipeRecognizer>(offUi(swipeEvt));
}

void InputManager::onDrag(const Gesture& gesture) {
    if (gesture.phase == Gesture::Phase::Ended) {
        // A drag that began on the UI and never slid off it has isDrap false here, so it ends
        // without a drapEndEvt.
        if (isDrap) drapEndEvt();
        isDrap = false;
    } else if (gesture.phase == Gesture::Phase::Started || (!isDrap && !IsTouchUI())) {
        // While isDrap is false, each report tests the UI again, which is how a drag that slides
        // off it gets started. Once it is true the test is no longer made, so a drag over the
        // scene goes on even when the finger crosses a widget.
        isDrap = !IsTouchUI();
        drapStartEvt();
    }
    // The report that starts a drag over the scene is passed on too, but the one that ends it
    // isn't, since isDrap has been cleared by then.
    if (isDrap && !isPinch) drapEvt(gesture);
}

void InputManager::onPinch(const Gesture& gesture) {
    if (gesture.phase == Gesture::Phase::Ended) {
        isPinchBeginOnUI = false;
        // The flag outlives the pinch because its two fingers seldom lift together, and the one
        // left behind would otherwise drag the scene.
        CoroutineManager::Singleton().DelayedCall(pinchAftermath, {this, &InputManager::setPinchFalse});
        return;
    }
    if (gesture.phase == Gesture::Phase::Started) isPinchBeginOnUI = false;
    // Set on every report before the end, not just the first: the delayed reset of an earlier
    // pinch may clear the flag during a new one, and the next report puts it back.
    isPinch = true;
    pinchEvt(gesture);
}

void InputManager::HandleInput(float deltaTime) {
    if (!isInit) return;
    // Filled at the first poll and kept from then on, with the codes from 0 up to but not
    // including Key::Count.
    if (keyList.empty()) {
        for (int code = 0; code < static_cast<int>(Key::Count); ++code) keyList.push_back(Key{code});
    }
    pollButtons(deltaTime);
    if (!onZoom.empty()) pollZoom(deltaTime);
    if (Input::anyKeyHeld()) pollKeys();
    if (RegisterUITouch && anyFingerMoved()) reportUiTouchMove();
}

// There are three passes so that all onMouse calls of a frame come before its onMouseDown calls,
// and those before its onMouseUp calls, whichever buttons are involved.
void InputManager::pollButtons(float deltaTime) {
    for (int button = 0; button < Input::buttonCount; ++button) {
        if (Input::isHeld(button))
            onMouse(button, Input::pointer(), Input::pointerDelta().x, Input::pointerDelta().y, deltaTime);
    }
    for (int button = 0; button < Input::buttonCount; ++button) {
        if (Input::wentDown(button)) onMouseDown(button, Input::pointer());
    }
    for (int button = 0; button < Input::buttonCount; ++button) {
        if (Input::wentUp(button)) onMouseUp(button, Input::pointer());
    }
}

void InputManager::pollZoom(float deltaTime) {
    const std::vector<Touch>& touches = Input::touches();
    if (touches.size() != 2) {
        newDistance = oldDistance = 0;
    } else {
        touch0 = touches[0];
        touch1 = touches[1];
        if (touch0.phase == Touch::Phase::Moved || touch1.phase == Touch::Phase::Moved) {
            newDistance = distance(touch0.position, touch1.position);
            // Fingers that go from 200 to 220 pixels apart give 0.2, and from 220 back to 200 give
            // -0.2. A change of 30 pixels or more is held at 0.3 either way.
            scrollValue = clamp((newDistance - oldDistance) / 100, -0.3f, 0.3f);
            oldDistance = newDistance;
        }
    }
    onZoom(scrollValue, deltaTime);
}

void InputManager::pollKeys() {
    for (const Key key : keyList) {
        if (Input::wentDown(key)) onKeyDown(key);
    }
    for (const Key key : keyList) {
        if (Input::isHeld(key)) onKey(key);
    }
}

void InputManager::RegisterUITouchMoveHandle(const std::string& name, const OnUITouchCallBack& handle) {
    // For a new name, entry equals the old size, which is the very index that the two appended
    // elements get. Both vectors must grow and shrink together, as they are matched by index
    // alone.
    const auto entry = static_cast<std::size_t>(std::ranges::find(uiNameKeyWords, name) - uiNameKeyWords.begin());
    if (entry == uiNameKeyWords.size()) {
        uiNameKeyWords.push_back(name);
        uiTouchCallBacks.emplace_back();
    }
    uiTouchCallBacks[entry].add(handle);
    RegisterUITouch = true;
}

void InputManager::UnRegisterUITouchMoveHandle(const std::string& name, const OnUITouchCallBack& handle) {
    // Runs backwards so that erasing an entry doesn't shift the ones still to be looked at.
    for (std::size_t entry = uiNameKeyWords.size(); entry-- > 0;) {
        if (uiNameKeyWords[entry] != name) continue;
        uiTouchCallBacks[entry].remove(handle);
        if (!uiTouchCallBacks[entry].empty()) continue;
        uiNameKeyWords.erase(uiNameKeyWords.begin() + static_cast<std::ptrdiff_t>(entry));
        uiTouchCallBacks.erase(uiTouchCallBacks.begin() + static_cast<std::ptrdiff_t>(entry));
    }
    // Following stops with the last name. Forgetting the last widget lets it be reported again
    // after a later registration.
    if (!uiNameKeyWords.empty()) return;
    OldTouchObj = nullptr;
    RegisterUITouch = false;
}

void InputManager::RegisterTouchFollow(ui::Widget& follower) {
    if (!uiFollowObj) ui::screen().root().addChild(follower);
    uiFollowObj = follower;
}

void InputManager::reportUiTouchMove() {
    if (uiFollowObj) uiFollowObj->setPosition(ui::screen().screenToRoot(Input::pointer()));
    ui::Widget* target = GetUITouchTarget();
    // Passing over a spot without a widget leaves OldTouchObj as it was, so coming back to the
    // same widget isn't reported anew.
    if (!target || target == OldTouchObj) return;
    // A handler may register or unregister others.
    const std::vector fragments = uiNameKeyWords;
    const std::vector callBacks = uiTouchCallBacks;
    for (std::size_t entry = 0; entry < fragments.size(); ++entry) {
        // One widget can match several fragments: "item_12" is reported to the handlers of "item"
        // and to those of "_12".
        if (target->name().find(fragments[entry]) != std::string::npos) callBacks[entry](*target);
    }
    OldTouchObj = target;
}

bool InputManager::IsTouchUI() const {
    // A press or a click may already have removed the widget that it was meant for.
    if (Input::wentDown(0) || Input::wentUp(0)) return ui::screen().isTouchOverUi();
    return GetUITouchTarget() != nullptr;
}

ui::Widget* InputManager::GetUITouchTarget() const {
    return ui::screen().hitTest(ui::screen().screenToRoot(Input::pointer()));
}

// Calls the press handlers as if button 0 had gone down at pos, at once and without waiting for a
// poll.
void InputManager::SendMouseDown(Vector2 pos) {
    if (onMouseDown.empty()) Log::error("onMouseDown is null");
    onMouseDown(0, pos);
}

}  // namespace ironlane
