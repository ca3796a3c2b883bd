/*
 * Runs the game frame by frame on a simulated clock and feeds it touches and the back key. Time
 * passes in step(), which runs a frame of 1/60 s, so waits are counted in frames and not in real
 * seconds. Input calls change the input state first and then step, so that the game meets the
 * change in a frame of its own. Costs gather in step() and saveShot() until takeFigures() hands
 * them over and starts afresh.
 */
#include "drive/rig.h"

#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

#include "drive/arguments.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/device.h"
#include "platform/device/wall_clock.h"
#include "platform/input/input.h"
#include "platform/input/window_events.h"
#include "platform/math/random.h"
#include "platform/render/display.h"
#include "platform/scene/engine.h"

namespace ironlane::drive {
namespace {

// In simulated seconds: boot() gives up on the start-up after 600 frames.
constexpr double longestStartUp = 10;
constexpr double longestOpening = 2;

using Clock = std::chrono::steady_clock;

double processorSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

/// From fractions of the screen to pixels of the window, which may be wider or taller than the screen.
Vector2 toWindow(Vector2 point) {
    const Device& screen = device();
    // Points count down from the top, but screenBottom counts up from the window's lower edge.
    // With a window 1200 high, a screen 1100 high and a bottom of 20, the top is at 80.
    const float top = static_cast<float>(screen.windowHeight - screen.screenBottom - screen.screenHeight);
    return Vector2(screen.screenLeft, top) + point * Vector2(screen.screenWidth, screen.screenHeight);
}

}  // namespace

Rig::Rig(const Options& options)
    : drawsAll(options.draw), paced(options.paced), figuresSinceCpu(processorSeconds()), figuresSince(Clock::now()) {
    // The reset comes before the settings and the game after them, so that it is built on these
    // values.
    resetGlobals();
    device().dataDir = options.dataDir;
    device().fitWindow(options.width, options.height);
    if (!options.locale.empty()) device().language = languageOfLocale(options.locale);
    WallClock::simulate(options.now);
    Random::seed(options.seed);
    game.emplace();
    if (drawsAll) openDisplay();
}

void Rig::boot() {
    // The flag is set before the start, so a boot that failed can't be tried again either.
    if (std::exchange(booted, true)) throw CommandError("the game has booted already");
    game->start();
    if (!waitUntil(Game::isRunning, longestStartUp)) throw CommandError("the start-up did not finish");
    // The first ads load in this frame.
    step();
    // The result is dropped on purpose: an opening that takes more than 120 frames is no error.
    waitUntil([] { return UIManager::Singleton().IsWindowOpenAnimationCmp("MainWindow"); }, longestOpening);
}

void Rig::step() {
    if (paced) {
        constexpr std::chrono::duration<double> period(1.0 / framesPerSecond);
        std::this_thread::sleep_until(nextFrameStart);
        // A late frame moves the schedule instead of causing a burst to catch up: if the frame due
        // at 17 ms starts at 50, the next is due at 50, not at 33.
        nextFrameStart = std::max(nextFrameStart + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
    }
    // A hidden window's frames don't run, so there is nothing to draw or to count.
    if (Engine::isHidden()) return Engine::runFrame(1.0f / framesPerSecond);
    const auto start = Clock::now();
    Engine::runFrame(1.0f / framesPerSecond, drawsAll);
    if (drawsAll) {
        Display::finish();
        Display::present();
        countDraws();
    }
    const std::chrono::duration<float, std::milli> taken = Clock::now() - start;
    if (taken.count() > FrameFigures::longFrameMs)
        figures.longFrames.push_back(
            {static_cast<long>(figures.milliseconds.size()), taken.count(), UIManager::Singleton().GetTopWindow()});
    // Added after the check above, where the size is therefore this frame's index, counted from 0.
    figures.milliseconds.push_back(taken.count());
}

void Rig::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Rig::waitUntil(const std::function<bool()>& condition, double seconds) {
    // Half a second is 30 frames. The condition is tested before the first frame and again after
    // the last, so one that holds already costs no frame.
    for (long frames = std::lround(seconds * framesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void Rig::press(Vector2 point) {
    pressInWindow(toWindow(point));
    step();
}

void Rig::move(Vector2 point) {
    moveInWindow(toWindow(point));
    step();
}

void Rig::lift() {
    Input::lift();
    step();
}

void Rig::tap(Vector2 point) {
    // A finger still down from press() is lifted first, which costs a third frame.
    if (Input::isHeld(0)) lift();
    press(point);
    lift();
}

void Rig::back() {
    for (const bool down : {true, false}) {
        Input::setKey(Key::Escape, down);
        step();
    }
}

void Rig::saveShot(const std::string& file) {
    openDisplay();
    // Draws without running a frame, so the game's clock stands still for a shot.
    Engine::draw();
    countDraws();
    if (!Display::capture().savePng(file)) throw CommandError("cannot write " + file);
}

FrameFigures Rig::takeFigures() {
    const double cpu = processorSeconds();
    const auto now = Clock::now();
    // The old mark gives the span and the new one starts the next, so no time is lost between two
    // calls.
    figures.cpuSeconds = cpu - std::exchange(figuresSinceCpu, cpu);
    figures.wallSeconds = std::chrono::duration<double>(now - std::exchange(figuresSince, now)).count();
    return std::exchange(figures, {});
}

void Rig::openDisplay() const {
    if (const std::string problem = Display::open(Display::Mode::Offscreen); !problem.empty())
        throw StartUpError(problem);
    // Single shots look as they would on a graphics card; measured runs draw as the window does on this machine.
    if (!drawsAll) Display::setSmoothEdges(true);
}

void Rig::countDraws() {
    figures.maxDraws = std::max(figures.maxDraws, Display::counters().draws);
    figures.maxTriangles = std::max(figures.maxTriangles, Display::counters().triangles);
}

}  // namespace ironlane::drive
