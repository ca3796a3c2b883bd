/*
 * Checks the text-command driver on which the play tests rest: it refuses bad commands and goes
 * on, keeps remote settings over a restart, and repeats a run exactly from the same seed and
 * commands.
 */
#include "platform/device/files.h"
#include "platform/render/image.h"
#include "play/play_test.h"

namespace ironlane {
namespace {

using DriverTest = PlayTest;

TEST_F(DriverTest, ABadCommandGetsAnErrorAndTheDriverGoesOn) {
    const auto expectRefused = [this](std::initializer_list<const char*> commands) {
        for (const char* command : commands) {
            const Json answer = driver().run(command);
            EXPECT_EQ(answer["ok"], false) << command;
            EXPECT_TRUE(answer.contains("error")) << command;
        }
    };
    // Before the boot even a well-formed "wait 1" is refused, as no game is running. 99999999999
    // does not fit an int.
    expectRefused(
        {"", "dance", "wait 1", "set int Key", "set int Key 1.5", "set int Key 99999999999", "set bool Key 1"});
    boot({{"Count", -3}, {"Share", 0.5}, {"Name", "two words"}});
    expectRefused({"boot", "wait", "wait -1", "wait nan", "wait 1 2", "press 0.5", "ads maybe", "focus", "remote",
                   "tap Nowhere/button", "ui /", "until NoWindow 0.1", "monkey -1", "shot /no/such/folder.png"});
    // The stored values keep their types, and the null for "Key" shows that the refused "set"
    // commands wrote nothing.
    EXPECT_EQ(Json::array({stored("Count"), stored("Share"), stored("Name"), stored("Key")}),
              Json::array({-3, 0.5, "two words", nullptr}));
}

TEST_F(DriverTest, ARemoteRecordReachesTheEventsAndOutlivesARestart) {
    boot();
    run(R"(remote {"abTestId": "B"})");
    wait(30);
    EXPECT_EQ(events("Event_GameRunTime").at(0)["ABT"], "B");
    restart();
    // Index 1 is the login after the restart; index 0 belongs to the first boot.
    EXPECT_EQ(events("UEvent_Login").at(1)["ABT"], "B");
}

TEST_F(DriverTest, TheSameSeedAndCommandsGiveTheSameRunDrawnOrNot) {
    const auto play = [this](const char* folder, bool takesShot) {
        // Each run gets its own empty folder, set before the driver is made, so the second cannot
        // load what the first saved.
        options.dataDir = dataDir + folder;
        drive::Driver player(options);
        Json answers;
        for (const char* command : {"boot", "autoplay 8"}) answers.push_back(player.run(command));
        // Taken halfway through the drive, so that any effect of drawing would show in the later
        // answers. Its own answer is left out, as only one run has it.
        if (takesShot) player.run("shot " + dataDir + "/shot.png");
        for (const char* command : {"autoplay 4", "state", "monkey 40", "state", "events"})
            answers.push_back(player.run(command));
        return answers;
    };
    const Json first = play("/first", false);
    // Index 3 is the first "state", after 12 seconds of driving. Two runs that never moved would
    // be equal too, so the distance is checked first.
    EXPECT_GT(first[3]["player"]["z"], 100);
    EXPECT_EQ(first, play("/second", true));
    EXPECT_EQ(Image::load(dataDir + "/shot.png").value().height, options.height);
}

}  // namespace
}  // namespace ironlane
