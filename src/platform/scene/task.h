#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/scene/object.h"

namespace ironlane {

/// What a task waits for. It never resumes in the frame in which it began to wait.
struct Wait {
    static Wait nextFrame() { return {}; }
    /// Of scaled time.
    static Wait seconds(float seconds);
    static Wait until(std::function<bool()> condition) { return {std::move(condition)}; }

    std::function<bool()> isOver;
};

/// A routine that runs in steps: `co_await Wait::seconds(2);`. It starts suspended, and ends with its `Task`.
/// Pass what it needs as parameters by value: a lambda's captures don't survive the first wait.
class Task {
public:
    struct promise_type {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next);
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait;
        long waitFrame = -1;  ///< The frame in which the wait began.
    };

    Task(Task&& other) noexcept : routine(std::exchange(other.routine, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task();

    bool isDone() const { return routine.done(); }
    /// Runs the next step if the wait is over.
    void advance();

private:
    explicit Task(std::coroutine_handle<promise_type> routine) : routine(routine) {}

    std::coroutine_handle<promise_type> routine;
};

/// Runs the task's first step now and the others in the frames to come, for as long as `owner` lives.
/// Destroying the returned object stops it.
Object& runTask(const Object& owner, Task task);

}  // namespace ironlane
