#pragma once

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/globals.h"

namespace ironlane {

/// Gives a test a fresh engine with a simulated clock, English as the system language and an empty data folder.
/// Error lines that the test doesn't take with `Log::takeErrors` fail it.
class EngineTest : public testing::Test {
protected:
    static constexpr double startInstant = 1767614400;  ///< 2026-01-05 12:00 UTC.

    EngineTest();
    ~EngineTest() override;

    /// Ends the game and starts a fresh engine on the same data folder, with the clock where it was.
    void restartEngine();
    void runFrames(int count = 1) const;
    void runSeconds(float seconds) const;

    std::string dataDir;
    int framesPerSecond = 60;

private:
    void prepareEngine(double instant) const;
};

}  // namespace ironlane
