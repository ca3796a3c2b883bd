/*
 * Builds delayed, looping, counted and frame-based calls out of tweens that belong to an owner.
 * With a null or destroyed owner no timer is made and the result is null, so callers must test it
 * before chaining on it.
 */
#include "framework/object_timers.h"

namespace ironlane::ObjectTimers {
namespace {

constexpr int endless = 2147483646;

}  // namespace

Tween* value(const Object* owner, float from, float to, float time, Handler<float> onUpdate) {
    if (!owner || owner->isDestroyed()) return nullptr;
    return &Tweens::value(*owner, from, to, time).onUpdate(std::move(onUpdate));
}

Tween* delayedCall(const Object* owner, float delayTime, Action callback) {
    if (!owner || owner->isDestroyed()) return nullptr;
    return &Tweens::delayedCall(*owner, delayTime, std::move(callback));
}

Tween* delayedCall(const Object* owner, float delayTime, Handler<const std::any&> callback, std::any parameter) {
    return delayedCall(owner, delayTime, [callback, parameter] { callback(parameter); });
}

Tween* loopCall(const Object* owner, float timeInterval, LoopCallAction onUpdate, bool firstCall) {
    Tween* timer = delayedCall(owner, timeInterval, {});
    if (!timer) return nullptr;
    const Action step{timer, [timer, onUpdate] {
                          if (!onUpdate()) return timer->cancel();
                          // The endless count is in fact finite, so it is topped up when it runs
                          // low, and the loop lasts until onUpdate returns false.
                          if (timer->repeatsLeft() <= 1) timer->setRepeat(endless);
                      }};
    timer->setRepeat(endless).onComplete(step);
    // Comes after the setup because this step may already cancel the timer.
    if (firstCall) step();
    return timer;
}

Tween* repeatCall(const Object* owner, float interval, int callCount, Action call, bool firstCall) {
    Tween* timer = delayedCall(owner, interval, call);
    if (!timer) return nullptr;
    // With a callCount of 3 and firstCall, the timer is set to 2 and the immediate call is the
    // third.
    timer->setRepeat(firstCall ? callCount - 1 : callCount);
    if (firstCall) call();
    return timer;
}

Tween* waitForFrameCall(const Object* holder, int frame, Action call) {
    // The value itself is ignored: the tween serves only for its updates, and the ping-pong keeps
    // them coming after its one second is over.
    Tween* timer = value(holder, 0, 1, 1);
    if (!timer) return nullptr;
    return &timer->setPingPong().onUpdate([timer, frame, call](float) mutable {
        // With frame at 3, two updates pass and the third makes the call. Zero or less acts like
        // 1.
        if (--frame > 0) return;
        timer->cancel();
        call();
    });
}

Tween* waitForNextFrameCall(const Object* holder, Action call) {
    return waitForFrameCall(holder, 1, std::move(call));
}

void cancel(const Object* owner, bool complete, std::optional<TweenKind> only) {
    if (owner) Tweens::cancel(*owner, complete, only);
}

}  // namespace ironlane::ObjectTimers
