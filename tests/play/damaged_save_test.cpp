/*
 * Checks that the game starts and plays on from a save that was cut off by a kill or filled with
 * wild values. The first test runs the game as a separate process on the same data folder, kills
 * it, and compares the save with the progress last reported through a pipe. The second writes
 * unsuitable values under many keys at once, boots and lets the monkey play. Only one process may
 * use the data folder at a time, so the game in this process quits before the other starts.
 */
#include <climits>
#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/files.h"
#include "play/soak_test.h"

namespace ironlane {
namespace {

using Counters = std::map<std::string, int>;

/// Stored values that playing only ever raises.
const std::vector<std::string> progressKeys{"TotalPassLevelCount", "duanwei_level", "car_level_102",
                                            "SignDayCount",        "loginDay",      "total_ad_count"};

class DamagedSave : public SoakTest {
protected:
    /// Has the monkey play in another process, which is killed on the way. Returns the progress that it reported last.
    Counters playUntilKilled() {
        // The kill comes after fewer than 40 reports, while the script holds 50 times as many, so
        // the game should not run out of commands first.
        constexpr int reports = 40;
        // A report is one command and a "get" for each key, and each command is answered by one
        // line: 7 lines with the present 6 keys.
        const int linesPerReport = 1 + static_cast<int>(progressKeys.size());
        std::string script;
        for (int report = 0; report < 50 * reports; ++report) {
            script += report == 0 ? "boot\n" : "monkey 3\n";
            for (const std::string& key : progressKeys) script += "get " + key + '\n';
        }
        Files::write(dataDir + "/script", script);
        // The shell prints its own process id and is then replaced by the game, which keeps that
        // id. Without exec the signal would hit the shell, and pclose would not report how the
        // game ended.
        const std::string command =
            fmt::format("echo $$; exec '{0}' --data-dir '{1}' --seed {2} <'{1}/script' 2>/dev/null", IRONLANE_DRIVE,
                        dataDir, random.range(0, INT_MAX));
        FILE* output = popen(command.c_str(), "r");
        char line[4096];
        const pid_t game = std::stoi(std::fgets(line, sizeof line, output));

        Counters progress;
        int linesRead = 0;
        // linesRead is kept between calls, so a later call goes on where the last one stopped and
        // the lines stay matched to their keys.
        const auto readUpTo = [&](int lines) {
            for (; linesRead < lines && std::fgets(line, sizeof line, output); ++linesRead) {
                // Parses without exceptions, because the kill may cut the last line short; such a
                // line holds no "value" and is passed over.
                const Json answer = Json::parse(line, nullptr, false);
                if (answer.contains("value") && answer["value"].is_number())
                    progress[progressKeys[linesRead % linesPerReport - 1]] = answer["value"];
            }
        };
        // One in four is hit while it starts.
        const bool isEarly = random.range(0, 4) == 0;
        readUpTo(isEarly ? 0 : random.range(1, reports) * linesPerReport);
        // A random delay of up to 200 ms at the start, or 20 ms later on, lets the kill land
        // anywhere within a command.
        usleep(random.range(0, isEarly ? 200'000 : 20'000));
        kill(game, SIGKILL);
        // Reads what the game had still written to the pipe before it died. Those values were
        // reported too, so the save has to hold them.
        readUpTo(INT_MAX);
        const int status = pclose(output);
        // Any other end, such as a crash or a normal exit, fails the test. The message holds the
        // command with its seed for another run.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself: " << command;
        return progress;
    }
};

TEST_F(DamagedSave, AGameKilledAtAnyMomentStartsAgainWithItsProgress) {
    boot(midGameSave());
    Counters reached;
    for (int round = 0; round < rounds(4, 100) && !HasFailure(); ++round) {
        quit();
        // Keeps the highest value of each key over all rounds, so progress lost in a later round
        // is noticed as well.
        for (const auto& [key, value] : playUntilKilled()) reached[key] = std::max(reached[key], value);
        boot();
        for (const auto& [key, value] : reached) EXPECT_GE(stored(key), value) << key << " after kill " << round;
        monkey(0);
    }
    // Without any report the comparisons above would have nothing to check and pass.
    EXPECT_THAT(reached, testing::Contains(testing::Key("TotalPassLevelCount")));
}

TEST_F(DamagedSave, WildValuesStopNeitherTheStartNorThePlay) {
    std::vector<std::string> keys{"selectCar",
                                  "car_level_101",
                                  "car_level_108",
                                  "car_gl_level_101",
                                  "car_gl_level_108",
                                  "cw101_201",
                                  "maxquality",
                                  "themeIndex",
                                  "levelIndexInTheme",
                                  "TotalPassLevelCount",
                                  "duanwei_level",
                                  "GetSelectBoss",
                                  "bosslevel",
                                  "bosslevel2",
                                  "bosshostid",
                                  "FirstRandomDaFuWeng",
                                  "DaFuWengLevelId",
                                  "dfwhlgi",
                                  "dfwbbxm",
                                  "daftgdj",
                                  "dfwg1",
                                  "dfwg2",
                                  "dfwg3",
                                  "dfwg4",
                                  "dfwg15",
                                  "dfwg3_p",
                                  "dfwgaizhanli3",
                                  "onelifepass_firstOpen",
                                  "onelifepass_open",
                                  "onelifepassactiveindex",
                                  "onelifepasscmp_0",
                                  "onelifepasslifecount_0",
                                  "onelifepassautoaddtzcscount_0",
                                  "SignDayCount",
                                  "last_day_id",
                                  "loginDay",
                                  "first_entry_time",
                                  "firstLaunchTime",
                                  "OfflineMinutes",
                                  "BaoXiangEndTime",
                                  "xssxrt",
                                  "LimitTimeLiBaoItemIds",
                                  "curLanguage",
                                  "MusicVolume"};
    // 109 and 112 are cars, but not the player's.
    const Json values{INT_MAX, INT_MIN, -1, 0, 7, 109, 112, 9999, 0.5, "1_x_99999", "9223372036854775807"};
    // One pass has as many rounds as there are values, so the number of rounds follows when a
    // value is added.
    for (int round = 0; round < rounds(1, 4) * std::ssize(values) && !HasFailure(); ++round) {
        // In each pass, every key meets every value.
        if (round % values.size() == 0) {
            // Shuffles the keys by swapping each with one at or before its place. The order then
            // holds for a whole pass, and each pass brings other combinations of values together.
            for (int index = 1; index < std::ssize(keys); ++index)
                std::swap(keys[index], keys[random.range(0, index + 1)]);
        }
        Save save = lateGameSave();
        // Each round shifts the values by one place: the key at index 0 gets INT_MAX in round 0
        // and INT_MIN in round 1. With 11 values, keys 11 places apart share one.
        for (std::size_t index = 0; index < keys.size(); ++index)
            save[keys[index]] = values[(index + round) % values.size()];
        // Puts the whole save into the message of a failure, since the shuffled combination is
        // hard to rebuild otherwise.
        SCOPED_TRACE(Json(save).dump());
        bootAnew(save);
        EXPECT_EQ(state()["scene"], "MainScene");
        EXPECT_FALSE(state()["player"].is_null());
        monkey(rounds(20, 300));
    }
}

}  // namespace
}  // namespace ironlane
