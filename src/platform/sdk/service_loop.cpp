/*
 * Runs work on a chain of threads and brings answers back through a locked queue, which is emptied
 * in the engine's services stage together with the delays that have run out.
 */
#include "platform/sdk/service_loop.h"

#include <utility>

#include "platform/scene/engine.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"

namespace ironlane {

ServiceLoop::ServiceLoop() {
    Engine::addToStage(Stage::Services, {this, &ServiceLoop::deliver});
}

void ServiceLoop::runOnThread(Work work) {
    // The new thread owns the earlier one and joins it first, so work runs in the order given and
    // joining the latest waits for the whole chain.
    latestThread = std::jthread([earlier = std::move(latestThread), work = std::move(work)]() mutable {
        if (earlier.joinable()) earlier.join();
        work();
    });
}

void ServiceLoop::post(Work work) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(work));
}

void ServiceLoop::after(float seconds, Action action) {
    delayed.push_back({Time::unscaledNow() + seconds, std::move(action)});
}

void ServiceLoop::deliver() {
    // Assigning an empty thread joins the old chain, so what its work posted is in the queue
    // before that is taken.
    latestThread = {};
    std::unique_lock lock(mutex);
    const std::vector<Work> arrived = std::exchange(posted, {});
    // Work may post again, which would deadlock if the lock were still held.
    lock.unlock();

    // Due actions are gathered before any runs, because an action may call after and so change the
    // list being walked.
    std::vector<Action> due;
    std::erase_if(delayed, [&](const Delayed& entry) {
        if (entry.due > Time::unscaledNow()) return false;
        due.push_back(entry.action);
        return true;
    });
    for (const Work& work : arrived) work();
    for (const Action& action : due) action();
}

ServiceLoop& serviceLoop() {
    // The engine's objects end before the globals do, and the threads with them.
    auto& loop = global<Ref<ServiceLoop>>();
    if (!loop) loop = make<ServiceLoop>();
    return *loop;
}

}  // namespace ironlane
