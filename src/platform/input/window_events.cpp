/*
 * Takes SDL's events and turns them into queued input or into the engine's hidden, focus and quit
 * state. Positions go from window units to window pixels and then through `device()` to screen
 * points; a press beside the screen is dropped, while a move is brought to its edge. SDL's finger
 * ids are mapped to small numbers that persist between calls. While the engine is hidden,
 * `pumpWindowEvents` blocks here.
 */
#include "platform/input/window_events.h"

#include <map>

#include <SDL.h>

#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

// Holds the fingers whose press was accepted, until they are lifted.
struct Fingers {
    std::map<SDL_FingerID, int> numbers;
};

/// From fractions of the window, measured from its top left, to pixels of what is drawn in it.
Vector2 windowPixel(float x, float y) {
    return Vector2(x, y) * Vector2(device().windowWidth, device().windowHeight);
}

// Mouse events count in window units, which may be coarser than pixels: x = 400 in a window 800
// units and 1600 pixels wide becomes 0.5, then pixel 800.
Vector2 mousePixel(Uint32 windowId, int x, int y) {
    int width = 1, height = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    return windowPixel(static_cast<float>(x) / width, static_cast<float>(y) / height);
}

void onMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL also makes mouse events out of touches. `onFinger` handles those, so here they would
    // count twice.
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT)
        down ? pressInWindow(mousePixel(event.windowID, event.x, event.y)) : Input::lift();
    if (event.button == SDL_BUTTON_RIGHT) Input::setButton(1, down);
    if (event.button == SDL_BUTTON_MIDDLE) Input::setButton(2, down);
}

void onFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports its fingers too, but moves the mouse by itself.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    auto& numbers = global<Fingers>().numbers;
    const Vector2 pixel = windowPixel(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) {
        // A finger that lands beside the screen gets no number, so its later moves and its lift
        // are ignored as well.
        if (!device().windowToScreen(pixel)) return;
        // Finds the lowest number not in use: with 0 and 2 down, the next finger becomes 1.
        int free = 0;
        while (std::ranges::any_of(numbers, [&](const auto& finger) { return finger.second == free; })) ++free;
        return pressInWindow(pixel, numbers[event.fingerId] = free);
    }
    if (!numbers.contains(event.fingerId)) return;
    // Runs for a lift too, so that the last position is queued before the release.
    moveInWindow(pixel, numbers[event.fingerId]);
    // `extract` removes the entry, which frees the number for the next finger.
    if (event.type == SDL_FINGERUP) Input::lift(numbers.extract(event.fingerId).mapped());
}

void onKey(const SDL_KeyboardEvent& event) {
    const SDL_Scancode code = event.keysym.scancode;
    // SDL's scancodes follow the USB usage numbers, so a cast is enough for all but the back key.
    Input::setKey(code == SDL_SCANCODE_AC_BACK ? Key::Escape : static_cast<Key>(code), event.state == SDL_PRESSED);
}

void onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    // The release may never reach a window that is hidden or has lost focus, so finger 0 is lifted
    // here.
    case SDL_WINDOWEVENT_HIDDEN: Input::lift(); return Engine::setHidden(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED: return Engine::setHidden(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // A window with focus is on screen, whatever the window manager said before.
        Engine::setHidden(false);
        return Engine::setFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::lift(); return Engine::setFocus(false);
    }
}

void dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: Engine::requestQuit(); break;
    case SDL_WINDOWEVENT: onWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(event.key); break;
    case SDL_TEXTINPUT: Input::type(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onMouseButton(event.button); break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            moveInWindow(mousePixel(event.motion.windowID, event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: onFinger(event.tfinger); break;
    }
}

}  // namespace

void pressInWindow(Vector2 pixel, int finger) {
    if (const std::optional<Vector2> point = device().windowToScreen(pixel)) Input::press(*point, finger);
}

void moveInWindow(Vector2 pixel, int finger) {
    Input::move(device().windowToScreenEdge(pixel), finger);
}

void pumpWindowEvents() {
    // Handles everything already waiting first, since it may hide the window or show it again.
    for (SDL_Event event; SDL_PollEvent(&event);) dispatch(event);
    if (!Engine::isHidden()) return;
    // A hidden window gets no frames, as an application in a phone's background: sleep until something happens.
    const Uint64 from = SDL_GetTicks64();
    // Quitting must end the wait too, or a window closed while hidden would sleep on.
    for (SDL_Event event; Engine::isHidden() && !Engine::isQuitRequested() && SDL_WaitEvent(&event);) dispatch(event);
    // A wait of 2500 ms is passed on as 2.5 seconds.
    Engine::leaveOut(static_cast<float>(SDL_GetTicks64() - from) / 1000);
}

}  // namespace ironlane
