/*
 * Gives each task a record in mCoroutines and a wrapper, drive, which advances the task frame by
 * frame. Map and wrapper share the record, so a flag set through an id reaches the running loop.
 * The entry goes when the task ends, is removed or the manager is destroyed.
 */
#include "framework/coroutine_manager.h"

#include "framework/id_assginer.h"
#include "platform/device/log.h"
#include "platform/scene/globals.h"
#include "platform/scene/scene_object.h"

namespace ironlane {
namespace {

struct Runner {
    Ref<CoroutineManager> instance;
};

Task callAfter(float delay, Action callback) {
    // A delay of 0 still goes through the wait; a negative one runs the callback inside
    // DelayedCall, before the id is returned.
    if (delay >= 0) co_await Wait::seconds(delay);
    callback();
}

}  // namespace

CoroutineManager& CoroutineManager::Singleton() {
    auto& instance = global<Runner>().instance;
    if (!instance) {
        auto& holder = SceneObject::create("_CoroutineManager_");
        holder.keepAcrossScenes();
        instance = holder.addComponent<CoroutineManager>();
    }
    return *instance;
}

std::int64_t CoroutineManager::AddCoroutine(Task co) {
    if (!object().isActive()) return -1;
    const auto task =
        std::make_shared<CoroutineTask>(CoroutineTask{IdAssginer::getId(IdAssginer::IdType::CoroutineId)});
    // Must come before runTask, which runs the first step: a task that finishes there erases its
    // entry, and adding it afterwards would leave it behind for good.
    mCoroutines[std::to_string(task->Id)] = task;
    task->coroutine = runTask(*this, drive(task, std::move(co)));
    return task->Id;
}

Task CoroutineManager::drive(std::shared_ptr<CoroutineTask> task, Task co) {
    while (task->Running) {
        if (!task->Paused) co.advance();
        if (co.isDone()) break;
        co_await Wait::nextFrame();
    }
    task->Running = false;
    mCoroutines.erase(std::to_string(task->Id));
}

void CoroutineManager::RemoveCoroutine(std::int64_t id) {
    const auto entry = mCoroutines.extract(std::to_string(id));
    if (!entry) return;
    entry.mapped()->Running = false;
    // The wrapper is still null when a task removes itself during its first step, as runTask
    // hasn't returned yet. The cleared flag then ends drive on the next frame.
    if (Object* wrapper = entry.mapped()->coroutine) wrapper->destroyNow();
}

void CoroutineManager::PauseCoroutine(std::int64_t id) {
    setPaused(id, true);
}

void CoroutineManager::ResumeCoroutine(std::int64_t id) {
    setPaused(id, false);
}

void CoroutineManager::setPaused(std::int64_t id, bool paused) {
    const auto entry = mCoroutines.find(std::to_string(id));
    if (entry == mCoroutines.end()) return Log::error("coroutine: {} is not exist!", id);
    entry->second->Paused = paused;
}

std::int64_t CoroutineManager::DelayedCall(float delayedTime, Action callback) {
    return AddCoroutine(callAfter(delayedTime, std::move(callback)));
}

void CoroutineManager::onDestroy() {
    // A wrapper that is resumed after this sees the flag and stops without advancing its task.
    for (const auto& [id, task] : mCoroutines) task->Running = false;
    mCoroutines.clear();
}

}  // namespace ironlane
