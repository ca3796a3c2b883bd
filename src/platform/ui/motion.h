#pragma once

#include "platform/math/ease.h"
#include "platform/scene/handler.h"

namespace ironlane::ui {

/// A tween of the toolkit. It counts real time, ends silently with its owner, and is untouched when the owner's game
/// timers are cancelled. Keep one as `Ref<Motion>`.
class Motion final : public Object {
public:
    /// `apply` takes the eased progress, 0..1.
    static Motion& start(const Object& owner, float seconds, Handler<float> apply);

    Motion& setEase(Ease curve);
    Motion& setDelay(float seconds);
    /// Slows and stops with game time.
    Motion& followTimeScale();
    Motion& onComplete(Action action);
    void cancel() { destroyNow(); }

    /// One frame of all of them.
    static void advanceAll();

private:
    void advance();

    ObjectId owner;
    float duration = 0;  ///< Seconds.
    float elapsed = 0;   ///< Seconds; negative during the delay.
    Ease ease = Ease::OutQuad;
    bool scaled = false;
    Handler<float> apply;
    Action complete;
};

}  // namespace ironlane::ui
