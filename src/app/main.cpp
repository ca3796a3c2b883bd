/*
 * Runs the program: the command line, one Game, and a frame loop that lasts until a quit is
 * requested. play builds the Game before it opens the window, so a missing folder or a save in use
 * is found first. main turns a StartUpError into a log line, a message on screen and a failing
 * exit code.
 */
#include <cctype>
#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "app/game.h"
#include "platform/audio/audio.h"
#include "platform/device/command_line.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/input/rumble.h"
#include "platform/input/window_events.h"
#include "platform/math/random.h"
#include "platform/render/display.h"
#include "platform/scene/engine.h"
#include "platform/sdk/url_opener.h"

namespace ironlane {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

void openWindow() {
    if (const std::string problem = Display::open(Display::Mode::Window); !problem.empty()) throw StartUpError(problem);
    // A missing icon is passed over, whereas a window that cannot open ends the start.
    if (auto icon = Image::load(Assets::fullPath("images/app_icon.png"))) Display::setIcon(std::move(*icon));
}

void runUntilQuit() {
    // A little under the monitor's period, so that it only holds back a driver that doesn't wait for the monitor.
    const Seconds shortestFrame(0.97f / static_cast<float>(Display::refreshRate()));
    for (auto previous = Clock::now(); !Engine::isQuitRequested();) {
        // At 60 Hz shortestFrame is about 16.2 ms: after a frame of 5 ms this sleeps for some 11.2
        // ms, and after one of 20 ms the wait is negative and sleep_for returns at once.
        std::this_thread::sleep_for(shortestFrame - Seconds(Clock::now() - previous));
        const auto now = Clock::now();
        pumpWindowEvents();
        // The exchange hands out the old start time and stores the new one, so the step covers the
        // last frame's work and the sleep.
        Engine::runFrame(Seconds(now - std::exchange(previous, now)).count(), true);
        Display::present();
    }
}

void play() {
    Random::seed(std::random_device()());
    // If a later step throws, unwinding destroys this object, so the engine has quit and the
    // globals are released before main shows the reason.
    Game game;
    openWindow();
    Audio::open();
    Rumble::open();
    UrlOpener::connectToSystem();
    game.start();
    runUntilQuit();
}

}  // namespace
}  // namespace ironlane

int main(int argc, char** argv) {
    using namespace ironlane;
    if (const auto status =
            readCommandLine("Ironlane: drive an armed car, wreck your rivals, and turn into a robot.", argc, argv))
        return *status;
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const StartUpError& error) {
        Log::error("{}", error.what());
        std::string reason = error.what();
        // The cast to unsigned char keeps toupper defined for bytes above 127.
        if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
        if (!reason.ends_with('.')) reason += '.';
        Display::showRefusal("Ironlane cannot start", reason);
        return EXIT_FAILURE;
    }
}
