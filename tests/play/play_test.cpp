/*
 * Runs the game inside the test process and turns driver commands into calls that throw when
 * something goes wrong. The driver is created by the first command and dropped by `quit`, while
 * the options and the collected events outlive it, so `restart` continues on the same data
 * directory with one unbroken list of events.
 */
#include "play/play_test.h"

#include "drive/widgets.h"
#include "platform/device/wall_clock.h"
#include "support/safe_area_line.h"

namespace ironlane {

PlayTest::PlayTest() : options{.dataDir = dataDir, .now = startInstant, .locale = "en"} {}

PlayTest::~PlayTest() {
    takeSafeAreaLine();
}

drive::Driver& PlayTest::driver() {
    // Changes to `options` take effect up to this point, or again after `quit`.
    if (!running) running.emplace(options);
    return *running;
}

drive::Json PlayTest::run(const std::string& command) {
    Json answer = driver().run(command);
    if (answer["ok"] == false) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
    return answer;
}

void PlayTest::boot(const std::map<std::string, Json>& storedValues) {
    for (const auto& [key, value] : storedValues) {
        const char* type = value.is_string() ? "string" : value.is_number_float() ? "float" : "int";
        run(fmt::format("set {} {} {}", type, key, value.is_string() ? value.get<std::string>() : value.dump()));
    }
    run("boot");
    takeSafeAreaLine();
}

void PlayTest::quit() {
    if (!running) return;
    // Events not yet fetched, and the game's clock, have to be read before the driver goes.
    allEvents();
    options.now = WallClock::now();
    running.reset();
}

void PlayTest::restart(double secondsAway) {
    quit();
    options.now += secondsAway;
    boot();
}

void PlayTest::wait(double seconds) {
    run(fmt::format("wait {}", seconds));
}

void PlayTest::until(const std::string& window, double seconds) {
    run(fmt::format("until {} {}", window, seconds));
}

void PlayTest::tap(const std::string& path) {
    const std::string aim = drive::pathOf(drive::widgetAt(path));
    const std::string hit = run("tap " + path)["hit"];
    // A label or icon hands its touch on to the button that it is on.
    const bool reached = !hit.empty() && ((hit + '/').starts_with(aim + '/') || aim.starts_with(hit + '/'));
    if (!reached) throw std::runtime_error("the tap on " + path + " hit \"" + hit + '"');
}

std::string PlayTest::page(const std::string& path, const std::string& controller) {
    return run("ui " + path)["controllers"].at(controller);
}

std::vector<PlayTest::Params> PlayTest::events(const std::string& name) {
    std::vector<Params> found;
    for (const Json& event : allEvents()) {
        if (event["name"] == name) found.push_back(event["params"].get<Params>());
    }
    return found;
}

std::vector<std::string> PlayTest::eventNames() {
    std::vector<std::string> names;
    for (const Json& event : allEvents()) names.push_back(event["name"]);
    return names;
}

void PlayTest::forgetEvents() {
    // Fetches first, so that events still waiting in the driver are dropped too.
    allEvents();
    seenEvents.clear();
}

const std::vector<drive::Json>& PlayTest::allEvents() {
    const Json fresh = run("events")["events"];
    // The driver's answer holds what is new since the last request, so it is appended to what was
    // seen before.
    seenEvents.insert(seenEvents.end(), fresh.begin(), fresh.end());
    return seenEvents;
}

}  // namespace ironlane
