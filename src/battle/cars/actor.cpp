/*
 * Marks an actor dead, ending its timers, and passes on changes of rank.
 */
#include "battle/cars/actor.h"

#include <utility>

#include "framework/event_dispatcher.h"
#include "framework/event_id.h"
#include "framework/object_timers.h"

namespace ironlane {

void Actor::Death(int /*reason*/) {
    ObjectTimers::cancel(&object());
    dead = true;
}

void Actor::setRank(int value) {
    const bool changed = std::exchange(_rank, value) != value;
    onRank();
    // Sent after onRank's handlers. The rank starts at 1, so a first setRank(1) sends nothing.
    if (changed && isHost) EventDispatcher::Singleton().DispatchEvent(EventID::HostRankChange);
}

}  // namespace ironlane
