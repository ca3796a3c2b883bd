/*
 * Queues input as small functions and plays them into one shared `State` in the Input stage.
 * `press`, `move`, `lift` and the setters only append; `beginFrame` clears what belonged to the
 * last frame, then runs the queue in order until an entry returns false. That entry and those
 * behind it wait, so a press and a lift that arrive together show up in two successive frames.
 */
#include "platform/input/input.h"

#include <deque>
#include <set>
#include <utility>

#include "platform/scene/engine.h"
#include "platform/scene/globals.h"

namespace ironlane::Input {
namespace {

/// The state of some switches, and how it changed in this frame.
struct Switches {
    /// False when the switch has changed in this frame already.
    bool set(int which, bool down) {
        // Repeating the current state succeeds without marking a change, so a key that
        // auto-repeats neither blocks the queue nor goes down again.
        if (held.contains(which) == down) return true;
        // Down and up within one frame would cancel out unseen, so the second change is refused
        // and its entry waits.
        if (!changed.insert(which).second) return false;
        down ? void(held.insert(which)) : void(held.erase(which));
        return true;
    }

    std::set<int> held;
    std::set<int> changed;
};

struct State : Object {
    State() { Engine::addToStage(Stage::Input, {this, &State::beginFrame}); }

    void beginFrame() {
        // Ended touches have been visible for one frame and go now; the rest are `Still` unless a
        // queued entry moves or ends them.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
        for (Touch& touch : touches) touch.phase = Touch::Phase::Still;
        buttons.changed.clear();
        keys.changed.clear();
        pointerDelta = {};
        typed.clear();
        while (!queue.empty() && queue.front()(*this)) queue.pop_front();
    }

    // The pointer leads into `touches` and is valid only until a touch is added or removed.
    Touch* touchOf(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found == touches.end() ? nullptr : &*found;
    }

    std::deque<std::function<bool(State&)>> queue;  ///< Each returns false when it must wait for the next frame.
    std::vector<Touch> touches;
    Vector2 pointer;
    Vector2 pointerDelta;
    Switches buttons;
    Switches keys;
    std::string typed;
};

State& state() {
    return global<State>();
}

}  // namespace

const std::vector<Touch>& touches() {
    return state().touches;
}

Vector2 pointer() {
    return state().pointer;
}

Vector2 pointerDelta() {
    return state().pointerDelta;
}

bool isHeld(int button) {
    return state().buttons.held.contains(button);
}

bool wentDown(int button) {
    // A switch changes at most once per frame, so held and changed together mean that it went down
    // in this one.
    return isHeld(button) && state().buttons.changed.contains(button);
}

bool wentUp(int button) {
    return !isHeld(button) && state().buttons.changed.contains(button);
}

bool isHeld(Key key) {
    return state().keys.held.contains(static_cast<int>(key));
}

bool wentDown(Key key) {
    return isHeld(key) && state().keys.changed.contains(static_cast<int>(key));
}

bool anyKeyHeld() {
    return !state().keys.held.empty();
}

const std::string& typedText() {
    return state().typed;
}

void press(Vector2 position, int finger) {
    // A second press without a release thus ends the old touch first. If the finger isn't down,
    // the lift does nothing.
    lift(finger);
    state().queue.push_back([=](State& input) {
        // A touch lifted in this frame is still listed as `Ended`, so the new one has to wait.
        if (input.touchOf(finger)) return false;
        input.touches.push_back({finger, position});
        if (finger == 0) input.pointer = position;
        return finger != 0 || input.buttons.set(0, true);
    });
}

void move(Vector2 position, int finger) {
    state().queue.push_back([=](State& input) {
        if (Touch* touch = input.touchOf(finger); touch && touch->position != position) {
            // `Moved` would hide the beginning from this frame's readers. Later moves in the same
            // frame simply replace each other.
            if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended) return false;
            *touch = {finger, position, Touch::Phase::Moved};
        }
        // The deltas add up: x going from 10 to 15 to 12 gives 5 - 3 = 2. This also runs without a
        // touch, for a mouse with no button down.
        if (finger == 0) input.pointerDelta += position - std::exchange(input.pointer, position);
        return true;
    });
}

void lift(int finger) {
    state().queue.push_back([=](State& input) {
        Touch* touch = input.touchOf(finger);
        if (!touch) return true;
        // Lets `Began` or `Moved` be seen for a frame before `Ended` replaces it.
        if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Moved) return false;
        touch->phase = Touch::Phase::Ended;
        return finger != 0 || input.buttons.set(0, false);
    });
}

void setButton(int button, bool down) {
    state().queue.push_back([=](State& input) { return input.buttons.set(button, down); });
}

void setKey(Key key, bool down) {
    state().queue.push_back([=](State& input) { return input.keys.set(static_cast<int>(key), down); });
}

void type(std::string text) {
    state().queue.push_back([text = std::move(text)](State& input) {
        input.typed += text;
        return true;
    });
}

}  // namespace ironlane::Input
