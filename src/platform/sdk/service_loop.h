#pragma once

#include <mutex>
#include <thread>

#include "platform/scene/handler.h"

namespace ironlane {

/// Gives outside services their threads and their delays, and brings what they say back to the main thread.
/// A frame waits for the threads of the frame before, so that a run never depends on how they were scheduled.
class ServiceLoop final : public Object {
public:
    /// What crosses threads can't be a `Handler`, whose owner only the main thread may look up.
    using Work = std::function<void()>;

    ServiceLoop();

    /// After the work given earlier. It must be short, may use no `global`, and is over before any is released.
    void runOnThread(Work work);
    /// From any thread: runs on the main thread in the next frame.
    void post(Work work);
    /// After that many real seconds, also while the game is suspended; never in this frame's round of answers.
    void after(float seconds, Action action);

private:
    struct Delayed {
        double due;  ///< In unscaled time.
        Action action;
    };

    void tearDown() override { latestThread = {}; }
    void deliver();

    std::mutex mutex;  ///< Guards `posted`.
    std::vector<Work> posted;
    std::vector<Delayed> delayed;
    std::jthread latestThread;  ///< Each waits for the one before it.
};

/// Main thread only; other threads use a reference that they were given.
ServiceLoop& serviceLoop();

}  // namespace ironlane
