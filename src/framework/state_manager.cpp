/*
 * Runs named states, one at a time. `setNextState` only notes a name, and the next `Update` leaves
 * the old state and enters the new one; "None" is the exception and exits immediately.
 */
#include "framework/state_manager.h"

#include <utility>

#include "platform/device/log.h"

namespace ironlane {

void State::Update() {
    // Counted before the handlers run, so the first update sees 1.
    ++LoopTimes;
    OnUpdate(*this);
}

void State::Enter() {
    LoopTimes = 0;
    OnEnter(*this);
}

void State::Exit() {
    OnExit(*this);
}

State* StateManager::Add(const std::string& name, std::shared_ptr<State> state) {
    // On a duplicate name the state added first stays as it was. `state` must not be null.
    if (!mStates.emplace(name, state).second) {
        Log::error("state added twice: {}", name);
        return nullptr;
    }
    state->Name = name;
    state->owner = this;
    return state.get();
}

State* StateManager::Add(const std::string& name, Handler<State&> onEnter, Handler<State&> onUpdate,
                         Handler<State&> onExit) {
    auto state = std::make_shared<State>();
    state->OnEnter.add(std::move(onEnter));
    state->OnUpdate.add(std::move(onUpdate));
    state->OnExit.add(std::move(onExit));
    return Add(name, std::move(state));
}

void StateManager::setNextState(const std::string& name) {
    // Asking for the current state cancels a change that is still pending.
    mNextState = mCurState && mCurState->Name == name ? State::None : name;
    if (name == State::None && mCurState) std::exchange(mCurState, nullptr)->Exit();
}

void StateManager::Update(float deltaTime) {
    if (mNextState != State::None && !mStates.contains(mNextState)) {
        // The name is reset while it is logged, so the error appears once and the current state
        // goes on updating.
        Log::error("unknown state: {}", std::exchange(mNextState, State::None));
    }
    // This copy keeps the state alive if one of its handlers calls `Clear`.
    const auto current = mCurState;
    if (mNextState != State::None) {
        const auto next = mStates[mNextState];
        next->LastState = current ? current->Name : State::None;
        next->TickTime = 0;
        if (current) current->Exit();
        // Cleared after `Exit`, whose handlers can still read the target from `NextState`, and
        // before `Enter`, so that a change asked for on entry is kept for the next update.
        mNextState = State::None;
        mCurState = next;
        next->Enter();
    } else if (current) {
        current->DeltaTime = deltaTime;
        current->TickTime += deltaTime;
        current->Update();
    }
}

void StateManager::Clear() {
    // No exit handlers run here.
    mCurState = nullptr;
    mStates.clear();
}

}  // namespace ironlane
