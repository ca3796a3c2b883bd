/*
 * Drives the game one frame at a time and keeps the clock, the scenes and the presence flags in
 * two globals. A running frame moves the clock, changes scene if asked, steps physics, runs input
 * and services, updates the game, saves settings, draws if wanted, and finally destroys and frees
 * objects. A suspended frame leaves out the scene change, physics and game updates, and a hidden
 * one only moves the wall clock and saves settings.
 */
#include "platform/scene/engine.h"

#include <map>
#include <optional>
#include <utility>

#include "platform/device/log.h"
#include "platform/device/wall_clock.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"
#include "platform/scene/scene_graph.h"
#include "platform/storage/stored_settings.h"

namespace ironlane {
namespace {

struct Clock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double sceneLoadedAt = 0;
    double unstepped = 0;  ///< Scaled seconds that physics has yet to cover.
    float leftOut = 0;     ///< Real seconds of waiting that a coming frame's length holds and the game must not see.
    long frameCount = 0;
};

struct Loop {
    std::map<Stage, HandlerList<>> stages;
    std::map<std::string, Action> scenes;
    std::string currentScene;
    std::optional<std::string> nextScene;
    bool windowFocused = true;
    bool suspended = false;
    bool hidden = false;
    bool quitRequested = false;
    bool quitting = false;
};

void run(Stage stage) {
    // A stage that no system has joined gets an empty list here, so running it does nothing.
    global<Loop>().stages[stage]();
}

template <class Callback, class... Args>
void notifyAll(Callback callback, Args... args) {
    for (Component* component : global<SceneGraph>().findAll<Component>()) {
        if (component->isLive()) (component->*callback)(args...);
    }
}

void setPresence(bool windowFocused, bool suspended, bool hidden) {
    const bool hadFocus = Engine::hasFocus();
    global<Loop>().windowFocused = windowFocused;
    global<Loop>().suspended = suspended;
    global<Loop>().hidden = hidden;
    // Focus follows from all three flags, so a window that loses focus while the game is already
    // suspended changes a flag but sends no callbacks.
    if (Engine::hasFocus() == hadFocus) return;
    notifyAll(&Component::onApplicationFocus, !hadFocus);
    notifyAll(&Component::onApplicationPause, hadFocus);
}

void changeScene() {
    auto& loop = global<Loop>();
    if (!loop.nextScene) return;
    // The request is cleared before the scene is built, so a build function that calls `loadScene`
    // asks for another change in the next frame.
    loop.currentScene = *std::exchange(loop.nextScene, std::nullopt);
    for (SceneObject* root : global<SceneGraph>().roots()) {
        if (!root->isKeptAcrossScenes()) root->destroyNow();
    }
    // Set before the build function runs, so that `Time::sinceSceneLoad` reads 0 inside it.
    global<Clock>().sceneLoadedAt = Time::now();
    loop.scenes[loop.currentScene]();
}

void advanceClock(float seconds) {
    auto& clock = global<Clock>();
    WallClock::advance(seconds);
    // With 3 s left out, a frame of 3.016 s counts as 0.016 s and settles the debt. A frame of
    // 0.016 s passes unchanged, and the debt waits for a longer one.
    if (clock.leftOut > 0 && seconds >= clock.leftOut) seconds -= std::exchange(clock.leftOut, 0.0f);
    ++clock.frameCount;
    clock.unscaledDelta = clamp(seconds, 0, Time::maxFrameTime);
    // Unscaled time goes on while the game is suspended; only scaled time stands still.
    clock.delta = Engine::isSuspended() ? 0 : clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
}

void stepPhysics() {
    auto& clock = global<Clock>();
    // `Time::delta` reads this field, so callbacks in a step see the fixed step; the frame's own
    // length is put back before interpolation. With 0.015 s left over and a frame of 0.03 s, two
    // steps of 0.02 s run and 0.005 s remains, which `stepFraction` reports as about 0.25.
    const float frameDelta = std::exchange(clock.delta, Time::fixedStep);
    for (clock.unstepped += frameDelta; clock.unstepped >= Time::fixedStep; clock.unstepped -= Time::fixedStep) {
        global<SceneGraph>().runPhysicsStep();
        run(Stage::PhysicsSolve);
    }
    clock.delta = frameDelta;
    run(Stage::PhysicsInterpolate);
}

void runGame() {
    auto& graph = global<SceneGraph>();
    run(Stage::Gestures);
    graph.runUpdate();
    for (Stage stage : {Stage::Tasks, Stage::Timers, Stage::UiUpdate, Stage::Animation}) run(stage);
    graph.runLateUpdate();
    run(Stage::Effects);
}

}  // namespace

float Time::delta() {
    return global<Clock>().delta;
}

float Time::unscaledDelta() {
    return global<Clock>().unscaledDelta;
}

double Time::now() {
    return global<Clock>().now;
}

double Time::unscaledNow() {
    return global<Clock>().unscaledNow;
}

double Time::sinceSceneLoad() {
    return now() - global<Clock>().sceneLoadedAt;
}

long Time::frameCount() {
    return global<Clock>().frameCount;
}

float Time::stepFraction() {
    return clamp01(static_cast<float>(global<Clock>().unstepped / fixedStep));
}

float Time::scale() {
    return global<Clock>().scale;
}

void Time::setScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    global<Clock>().scale = std::max(scale, 0.0f);
}

void Engine::addToStage(Stage stage, Action action) {
    global<Loop>().stages[stage].add(std::move(action));
}

void Engine::runFrame(float seconds, bool drawn) {
    if (isHidden()) {
        WallClock::advance(seconds);
        // What the hiding itself changed (the time that focus was lost) must not wait for the window to come back.
        return StoredSettings::saveChanges();
    }
    // Read once, so a suspension that begins or ends in the stages below doesn't change which of
    // them this frame runs.
    const bool running = !isSuspended();
    advanceClock(seconds);
    if (running) {
        changeScene();
        stepPhysics();
    }
    for (Stage stage : {Stage::Input, Stage::Services, Stage::UiEvents}) run(stage);
    if (running) {
        runGame();
    } else {
        run(Stage::UiUpdate);
    }
    StoredSettings::saveChanges();
    if (drawn) draw();
    // Destruction comes first because it fills the graveyard that `collect` then frees.
    Objects::destroyPending();
    Objects::collect();
}

void Engine::draw() {
    run(Stage::Draw);
    run(Stage::DrawUi);
}

void Engine::defineScene(std::string name, Action build) {
    global<Loop>().scenes[std::move(name)] = std::move(build);
}

void Engine::loadScene(std::string name) {
    // An unknown name leaves a waiting request as it was; a known one replaces it.
    if (!global<Loop>().scenes.contains(name)) return Log::error("unknown engine scene: {}", name);
    global<Loop>().nextScene = std::move(name);
}

void Engine::setFocus(bool focused) {
    setPresence(focused, isSuspended(), isHidden());
}

bool Engine::hasFocus() {
    return global<Loop>().windowFocused && !isSuspended() && !isHidden();
}

void Engine::setSuspended(bool suspended) {
    setPresence(global<Loop>().windowFocused, suspended, isHidden());
}

bool Engine::isSuspended() {
    return global<Loop>().suspended;
}

void Engine::setHidden(bool hidden) {
    setPresence(global<Loop>().windowFocused, isSuspended(), hidden);
}

bool Engine::isHidden() {
    return global<Loop>().hidden;
}

void Engine::leaveOut(float seconds) {
    // Calls add up until one frame is long enough to hold the whole sum.
    global<Clock>().leftOut += std::max(seconds, 0.0f);
}

void Engine::requestQuit() {
    global<Loop>().quitRequested = true;
}

bool Engine::isQuitRequested() {
    return global<Loop>().quitRequested;
}

void Engine::quit() {
    // Set first, so the focus and pause callbacks already see `isQuitting`. If focus was lost
    // earlier, only the quit callback is sent.
    global<Loop>().quitting = true;
    setFocus(false);
    notifyAll(&Component::onApplicationQuit);
}

bool Engine::isQuitting() {
    return global<Loop>().quitting;
}

}  // namespace ironlane
