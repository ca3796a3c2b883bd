/*
 * Steps coroutines at most once per frame. runTask wraps a Task in a RunningTask, runs its first
 * step and leaves the rest to TaskRunner's stage, where Task::advance decides whether the current
 * wait is over.
 */
#include "platform/scene/task.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

struct RunningTask final : Object {
    RunningTask(const Object& owner, Task task) : owner(owner.id()), task(std::move(task)) {}

    void advance() {
        if (owner.isAlive()) task.advance();
        // Checked again because the step itself may have destroyed the owner.
        if (!owner.isAlive() || task.isDone()) destroyNow();
    }

    ObjectId owner;
    Task task;
};

struct TaskRunner : Object {
    TaskRunner() { Engine::addToStage(Stage::Tasks, {this, &TaskRunner::advance}); }

    void advance() {
        std::erase(tasks, nullptr);
        // Walks a copy, since a step may start further tasks and grow the list.
        for (const Ref<RunningTask>& task : std::vector(tasks)) {
            if (task) task->advance();
        }
    }

    std::vector<Ref<RunningTask>> tasks;
};

}  // namespace

Wait Wait::seconds(float seconds) {
    // A whole number of frames must not come out one frame late through rounding.
    return until([end = Time::now() + seconds - 1e-5] { return Time::now() >= end; });
}

std::suspend_always Task::promise_type::await_transform(const Wait& next) {
    wait = next;
    waitFrame = Time::frameCount();
    return {};
}

Task::~Task() {
    if (routine) routine.destroy();
}

void Task::advance() {
    const promise_type& state = routine.promise();
    // Resuming a finished coroutine is undefined, so isDone() comes first. The frame check keeps a
    // task started earlier in this frame from stepping twice.
    if (isDone() || state.waitFrame == Time::frameCount()) return;
    if (!state.wait.isOver || state.wait.isOver()) routine.resume();
}

Object& runTask(const Object& owner, Task task) {
    auto& running = make<RunningTask>(owner, std::move(task));
    global<TaskRunner>().tasks.emplace_back(running);
    // A task that ends without waiting is already destroyed when this function returns.
    running.advance();
    return running;
}

}  // namespace ironlane
