/*
 * Gives each test its own data folder and engine, and moves simulated time on in frames of fixed
 * length.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>

#include "platform/device/device.h"
#include "platform/device/wall_clock.h"

namespace ironlane {

EngineTest::EngineTest() : dataDir(std::filesystem::temp_directory_path() / "ironlane-test-XXXXXX") {
    // Replaces the X's in place, so dataDir then holds the real name.
    EXPECT_NE(mkdtemp(dataDir.data()), nullptr);
    Log::setPrinting(false);
    Log::takeErrors();
    prepareEngine(startInstant);
}

EngineTest::~EngineTest() {
    // Comes before the check, so errors logged while the engine shuts down count too.
    resetGlobals();
    EXPECT_THAT(Log::takeErrors(), testing::IsEmpty());
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

void EngineTest::restartEngine() {
    prepareEngine(WallClock::now());
}

void EngineTest::prepareEngine(double instant) const {
    // Has to come first, or it would undo the settings below.
    resetGlobals();
    WallClock::simulate(instant);
    device().dataDir = dataDir;
    device().language = SystemLanguage::Other;
}

void EngineTest::runFrames(int count) const {
    for (int frame = 0; frame < count; ++frame) Engine::runFrame(1.0f / static_cast<float>(framesPerSecond));
}

void EngineTest::runSeconds(float seconds) const {
    // Rounded, as truncation could lose a frame.
    runFrames(static_cast<int>(std::lround(seconds * static_cast<float>(framesPerSecond))));
}

}  // namespace ironlane
