#pragma once

#include <map>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handler.h"
#include "platform/scene/task.h"

namespace ironlane {

/// Runs tasks for code that isn't a component. A task outlives whoever started it.
class CoroutineManager final : public Component {
public:
    static CoroutineManager& Singleton();

    /// Runs the first step at once. Returns the task's id, or -1 while the runner's object is inactive.
    std::int64_t AddCoroutine(Task co);
    void RemoveCoroutine(std::int64_t id);
    /// A paused task's wait goes on, but its next step is held.
    void PauseCoroutine(std::int64_t id);
    void ResumeCoroutine(std::int64_t id);
    /// After that much game time; at once when the delay is negative.
    std::int64_t DelayedCall(float delayedTime, Action callback);

private:
    struct CoroutineTask {
        std::int64_t Id;
        bool Running = true;
        bool Paused = false;
        Ref<Object> coroutine;  ///< The wrapper that the engine runs.
    };

    void onDestroy() override;
    Task drive(std::shared_ptr<CoroutineTask> task, Task co);
    void setPaused(std::int64_t id, bool paused);

    std::map<std::string, std::shared_ptr<CoroutineTask>> mCoroutines;  ///< By id in decimal.
};

}  // namespace ironlane
