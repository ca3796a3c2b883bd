#pragma once

#include <string>

#include "platform/scene/handler.h"

namespace ironlane {

/// Where the platform's systems join a frame, in the order they run.
enum class Stage {
    PhysicsSolve,        ///< In each fixed step, after the step callbacks: solving, then contact callbacks.
    PhysicsInterpolate,  ///< Once, after the frame's steps.
    Input,               ///< Also while suspended.
    Services,            ///< Answers of outside services, and work from other threads. Also while suspended.
    UiEvents,            ///< Also while suspended.
    Gestures,            ///< Followed by the start and per-frame callbacks.
    Tasks,
    Timers,
    UiUpdate,   ///< The toolkit's tweens, transitions and scrolling. Also while suspended.
    Animation,  ///< Followed by the late callbacks.
    Effects,    ///< Particles and sound.
    Draw,       ///< Only in drawn frames.
    DrawUi,     ///< Only in drawn frames; followed by destruction.
};

/// The frame loop. Whoever owns the clock calls `runFrame`.
namespace Engine {

/// A system joins once, usually from the constructor of its `global`.
void addToStage(Stage stage, Action action);

/// Runs one frame of that many real seconds (capped at `Time::maxFrameTime`).
void runFrame(float seconds, bool draw = false);
/// Runs only the two drawing stages.
void draw();

/// Names an engine scene and the function that makes its objects.
void defineScene(std::string name, Action build);
/// At the start of the next frame, destroys the objects that aren't kept across scenes and builds that scene.
void loadScene(std::string name);

/// Tells the components, as a phone would: losing focus also pauses, and regaining it resumes.
void setFocus(bool hasFocus);
bool hasFocus();

/// A suspended game loses focus and stands still, as it does behind a full-screen ad.
void setSuspended(bool suspended);
bool isSuspended();

/// A hidden game, as an application in a phone's background or a minimised window, loses focus and gets no frames:
/// `runFrame` then only moves the wall clock, and nothing runs, moves or is drawn until it is shown again.
void setHidden(bool hidden);
bool isHidden();
/// Real seconds in which the owner of the loop waited for a hidden window to be shown. The first frame at least that
/// long is shortened by them, so that the game goes on from where it stood instead of jumping ahead.
void leaveOut(float seconds);

/// Asks the owner of the loop to end the game.
void requestQuit();
bool isQuitRequested();
/// Gives the last callbacks: focus lost, pause, quit. `resetGlobals` follows.
void quit();
/// From the start of `quit` on. The game is on its way out then, and starts nothing new: no window, ad or run.
bool isQuitting();

}  // namespace Engine
}  // namespace ironlane
