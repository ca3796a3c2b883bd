#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/math/vector.h"

namespace ironlane::drive {

struct Options {
    std::string dataDir;
    std::uint64_t seed = 1;
    double now = 1767614400;  ///< Seconds since 1970: 2026-01-05 12:00 UTC.
    int width = 540;          ///< Pixels.
    int height = 1170;        ///< Pixels.
    bool draw = false;        ///< Every frame is drawn.
    bool paced = false;       ///< Frames start no faster than 60 a second, as in the game's window.
    std::string locale;       ///< In place of the system's.
};

/// A frame that took longer than a monitor at 30 Hz would wait.
struct LongFrame {
    long frame = 0;  ///< Counted from the first frame of the figures.
    float milliseconds = 0;
    std::string top;  ///< The window on top when it ended.
};

/// What the frames have cost.
struct FrameFigures {
    static constexpr float longFrameMs = 1000.0f / 30;

    std::vector<float> milliseconds;
    int maxDraws = 0;
    int maxTriangles = 0;
    std::vector<LongFrame> longFrames;
    double cpuSeconds = 0;   ///< Of the whole process, all threads, including the graphics driver's.
    double wallSeconds = 0;  ///< The same span on the wall clock: the frames and whatever ran between them.
};

/// The game on a simulated clock, with one finger and the back key. Points are fractions of the screen from its top
/// left.
class Rig {
public:
    static constexpr int framesPerSecond = 60;

    /// Throws a `StartUpError`.
    explicit Rig(const Options& options);

    /// Runs the splash and the start-up.
    void boot();
    bool isBooted() const { return booted; }

    void step();
    void wait(double seconds);
    /// False when time runs out first.
    bool waitUntil(const std::function<bool()>& condition, double seconds);

    // One frame each.
    void press(Vector2 point);
    void move(Vector2 point);
    void lift();
    /// Two frames each.
    void tap(Vector2 point);
    void back();

    void saveShot(const std::string& file);
    /// Of the frames since the last call.
    FrameFigures takeFigures();

private:
    void openDisplay() const;
    void countDraws();

    bool drawsAll;
    bool paced;
    bool booted = false;
    FrameFigures figures;
    double figuresSinceCpu;                                ///< Seconds of processor time.
    std::chrono::steady_clock::time_point figuresSince;    ///< When the figures began.
    std::chrono::steady_clock::time_point nextFrameStart;  ///< With `paced`.
    std::optional<Game> game;
};

}  // namespace ironlane::drive
