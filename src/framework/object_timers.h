#pragma once

#include "platform/scene/tween.h"

namespace ironlane {

/// Returns true to go on.
using LoopCallAction = std::function<bool()>;

/// Timers on game time that end with their owner: a scene object, a component or a UI object. With a null or destroyed
/// owner nothing is started and the result is null.
namespace ObjectTimers {

/// Every `timeInterval` seconds until it returns false; with `firstCall`, also at once.
Tween* loopCall(const Object* owner, float timeInterval, LoopCallAction onUpdate, bool firstCall);
/// `callCount` times, `interval` seconds apart, the first at once with `firstCall`; at least one call is delayed.
Tween* repeatCall(const Object* owner, float interval, int callCount, Action call, bool firstCall);

Tween* waitForFrameCall(const Object* holder, int frame, Action call);
Tween* waitForNextFrameCall(const Object* holder, Action call);

Tween* delayedCall(const Object* owner, float delayTime, Action callback);
Tween* delayedCall(const Object* owner, float delayTime, Handler<const std::any&> callback, std::any parameter);

Tween* value(const Object* owner, float from, float to, float time, Handler<float> onUpdate = {});

/// For vectors and colours.
template <glm::length_t N>
Tween* value(const Object* owner, glm::vec<N, float> from, glm::vec<N, float> to, float time,
             std::type_identity_t<Handler<glm::vec<N, float>>> onUpdate) {
    return value(owner, 0, 1, time, [=](float progress) { onUpdate(from + (to - from) * progress); });
}

/// All of the owner's timers and tweens, or `only` one kind; with `complete`, each first jumps to its end.
void cancel(const Object* owner, bool complete = false, std::optional<TweenKind> only = {});

}  // namespace ObjectTimers
}  // namespace ironlane
