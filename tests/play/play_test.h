#pragma once

#include <map>
#include <optional>

#include "drive/driver.h"
#include "support/engine_test.h"

namespace ironlane {

/// Plays the whole game through the driver's commands, in this process, so a test may also look at `Archive` or any
/// window. A command that fails ends the test, and so does an error line that it hasn't taken with `Log::takeErrors`.
///
///     boot({{"SoundFlag", 1}});
///     tap("MainWindow/setBtn");
///     until("SettingWindow");
///     EXPECT_EQ(page("SettingWindow/soundToggleBtn", "toggle"), "off");
class PlayTest : public EngineTest {
protected:
    using Json = drive::Json;
    using Params = std::map<std::string, std::string>;

    PlayTest();
    ~PlayTest() override;

    /// Any command of docs/driver.md; returns its answer.
    Json run(const std::string& command);
    /// The game, not yet booted at first use. Its `run` lets a command fail.
    drive::Driver& driver();

    /// Stores these ints, floats and strings, and runs the start-up.
    void boot(const std::map<std::string, Json>& storedValues = {});
    /// Ends the game, and lets go of its save.
    void quit();
    /// Quits, and boots again on the same save that many seconds later.
    void restart(double secondsAway = 0);

    void wait(double seconds);
    /// Until that window is on top and has finished opening.
    void until(const std::string& window, double seconds = 10);
    /// Fails when something else takes the touch.
    void tap(const std::string& path);
    void back() { run("back"); }
    /// Lets the ad that has just been asked for run its course.
    void sitThroughAd() { wait(3.5); }

    Json state() { return run("state"); }
    std::string top() { return state()["top"]; }
    std::string text(const std::string& path) { return run("ui " + path)["text"]; }
    bool visible(const std::string& path) { return run("ui " + path)["visible"]; }
    std::string page(const std::string& path, const std::string& controller);
    /// Null when absent.
    Json stored(const std::string& key) { return run("get " + key)["value"]; }

    /// The parameters of each analytics event of that name, since the start or `forgetEvents`.
    std::vector<Params> events(const std::string& name);
    std::vector<std::string> eventNames();
    void forgetEvents();

    drive::Options options;  ///< To be changed before the first command.

private:
    const std::vector<Json>& allEvents();

    std::optional<drive::Driver> running;
    std::vector<Json> seenEvents;
};

}  // namespace ironlane
