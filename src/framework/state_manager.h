#pragma once

#include <map>
#include <string>

#include "platform/scene/handler.h"

namespace ironlane {

class StateManager;

/// One state of a `StateManager`.
class State {
public:
    static constexpr const char* None = "None";

    std::string Name = None;
    std::string LastState = None;  ///< The state that was current before this one.
    float TickTime = 0;            ///< Seconds since it was entered.
    float DeltaTime = 0;           ///< Seconds of the last update.
    int LoopTimes = 0;             ///< Updates since it was entered.
    StateManager* owner = nullptr;
    HandlerList<State&> OnEnter;
    HandlerList<State&> OnUpdate;
    HandlerList<State&> OnExit;

    virtual ~State() = default;
    virtual void Update();
    virtual void Enter();
    virtual void Exit();
};

/// A machine of named states. A change is asked for by name and made at the next update.
class StateManager {
public:
    /// Logs an error and returns null when the name is taken.
    State* Add(const std::string& name, std::shared_ptr<State> state);
    State* Add(const std::string& name, Handler<State&> onEnter, Handler<State&> onUpdate, Handler<State&> onExit);

    const std::string& NextState() const { return mNextState; }
    /// "None" leaves the current state at once.
    void setNextState(const std::string& name);
    State* CurState() const { return mCurState.get(); }

    void Update(float deltaTime);
    void Clear();

private:
    // Shared, so that a state survives a `Clear` from inside its own handlers.
    std::map<std::string, std::shared_ptr<State>> mStates;
    std::shared_ptr<State> mCurState;
    std::string mNextState = State::None;
};

}  // namespace ironlane
