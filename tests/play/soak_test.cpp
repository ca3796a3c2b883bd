/*
 * Boots games on prepared saves and plays them with random actions, checking after each batch that
 * only one known error was logged and that no stored count is negative. A seed in the environment
 * sets the randomness and also picks the longer number of rounds. The walk back to the home screen
 * uses the same batches, one action at a time, so its steps are checked too.
 */
#include "play/soak_test.h"

#include <cstdlib>

#include "data/config/tuning.h"

namespace ironlane {
namespace {

const char* soakSeed() {
    return std::getenv("IRONLANE_SOAK_SEED");
}

}  // namespace

SoakTest::SoakTest() {
    // `std::stoull` throws on text that doesn't start with a number, so a malformed seed fails the
    // test instead of running with another one.
    if (soakSeed()) options.seed = std::stoull(soakSeed());
    random = RandomGenerator(options.seed);
}

int SoakTest::rounds(int brief, int thorough) {
    return soakSeed() ? thorough : brief;
}

SoakTest::Save SoakTest::midGameSave() {
    return {
        {"TotalPassLevelCount", 12}, {"themeIndex", 2}, {"duanwei_level", 10}, {"havacar_102", 1}, {"selectCar", 102},
        {"car_level_102", 8},        {"item_1", 150},   {"item_2", 9000},      {"item_1103", 40}};
}

SoakTest::Save SoakTest::lateGameSave() {
    Save save{{"TotalPassLevelCount", 28}, {"themeIndex", 4},     {"levelIndexInTheme", 4}, {"duanwei_level", 20},
              {"selectCar", 108},          {"car_level_108", 17}, {"car_gl_level_108", 4},  {"item_1", 20'000},
              {"item_2", 2'000'000},       {"item_3", 300},       {"guide_onelifepass", 1}, {"guide_bossopen", 1},
              {"guide_dafuwengopen", 1}};
    // Car 108, for example, gets `havacar_108` and 200 of `item_1108`.
    for (int car = 101; car <= 108; ++car) {
        save[fmt::format("havacar_{}", car)] = 1;
        save[fmt::format("item_{}", 1000 + car)] = 200;
    }
    return save;
}

void SoakTest::bootAnew(const Save& save) {
    quit();
    // The counter rises before use, so the saves lie in `1`, `2` and so on below the test's
    // folder, and no boot finds the progress of an earlier one.
    options.dataDir = fmt::format("{}/{}", dataDir, ++savesUsed);
    boot(save);
}

void SoakTest::monkey(int actions) {
    run(fmt::format("monkey {}", actions));
    // `Each` also accepts an empty list. Taking the errors clears them, so the next batch is
    // judged by its own.
    ASSERT_THAT(Log::takeErrors(), testing::Each("Rebirth 1"));
    std::vector<std::string> counts{"star_", "OneLifePassRebirthAdcount"};
    for (const auto& item : configs().itemSet.getList()) counts.push_back(fmt::format("item_{}", item.id()));
    for (const std::string& key : counts) {
        const Json count = stored(key);
        // A key that the save doesn't hold yet gives no number and passes.
        ASSERT_FALSE(count.is_number() && count < 0) << key << " is " << count;
    }
}

int SoakTest::findWayHome() {
    constexpr int patience = 2000;
    const auto isHome = [](const Json& now) {
        return now["top"] == "MainWindow" && now["scene"] == "MainScene" && now["adShowing"] == false;
    };
    run("ads none");
    int actions = 0;
    // A failed assertion in `monkey` returns only from `monkey`, so the loop has to look for
    // failures itself.
    for (; !isHome(state()) && !HasFailure(); ++actions) {
        if (actions == patience) throw std::runtime_error("there is no way home from " + state().dump());
        monkey(1);
    }
    EXPECT_EQ(state()["timeScale"], 1);
    run("ads watch");
    return actions;
}

}  // namespace ironlane
