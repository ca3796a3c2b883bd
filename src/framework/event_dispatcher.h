#pragma once

#include <map>

#include "framework/event_id.h"
#include "framework/singleton.h"
#include "platform/scene/handler.h"

namespace ironlane {

/// Takes the event's id and its parameter.
using EventAction = Handler<int, const std::any&>;

/// The game-wide event bus.
class EventDispatcher final : public SingletonBase<EventDispatcher> {
public:
    void AddListener(int evtType, EventAction handler);
    void AddListener(int evtType, Action handler);
    /// For the next raise only.
    void AddListenerOnce(int evtType, EventAction handler);
    void AddListenerOnce(int evtType, Action handler);
    void RemoveListener(int evtType, const EventAction& handler);
    void RemoveListener(int evtType, const Action& handler);

    /// Calls the permanent handlers, then the one-shot ones; of each, those with parameters first. Each of the four
    /// steps calls the handlers that its table held when the step began.
    void DispatchEvent(int evtId, const std::any& parameter = {});
    /// Drops the handlers that take parameters.
    void Clear();

private:
    /// Shared, so that a list outlives its entry while it is being raised.
    template <class... Args>
    using Table = std::map<int, std::shared_ptr<HandlerList<Args...>>>;

    Table<int, const std::any&> eventHandlers;
    Table<int, const std::any&> eventOnceHandlers;
    Table<> eventNoParaHandlers;
    Table<> eventOnceNoParaHandlers;
};

}  // namespace ironlane
