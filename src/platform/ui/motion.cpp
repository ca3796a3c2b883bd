/*
 * Runs tweens from one global list: start adds a motion, and advanceAll moves each on by a frame
 * and then drops the ended ones.
 */
#include "platform/ui/motion.h"

#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"
#include "platform/ui/screen.h"

namespace ironlane::ui {
namespace {

struct Running {
    /// The screen drives them.
    Running() { screen(); }

    std::vector<Ref<Motion>> motions;
};

}  // namespace

Motion& Motion::start(const Object& owner, float seconds, Handler<float> apply) {
    Motion& motion = make<Motion>();
    motion.owner = owner.id();
    motion.duration = seconds;
    motion.apply = std::move(apply);
    global<Running>().motions.emplace_back(motion);
    return motion;
}

Motion& Motion::setEase(Ease curve) {
    ease = curve;
    return *this;
}

Motion& Motion::setDelay(float seconds) {
    // The delay is negative elapsed time: after setDelay(0.5), apply is first called once half a
    // second has been counted.
    elapsed = -seconds;
    return *this;
}

Motion& Motion::followTimeScale() {
    scaled = true;
    return *this;
}

Motion& Motion::onComplete(Action action) {
    complete = std::move(action);
    return *this;
}

void Motion::advanceAll() {
    auto& motions = global<Running>().motions;
    // Those that start meanwhile wait for the next frame.
    for (std::size_t index = 0, count = motions.size(); index < count; ++index) {
        if (Motion* motion = motions[index]) motion->advance();
    }
    // Erasing waits until the loop is over, so a motion cancelled by another's handler doesn't
    // shift the indices.
    std::erase_if(motions, [](const Ref<Motion>& motion) { return !motion; });
}

void Motion::advance() {
    if (!owner.isAlive()) return cancel();
    elapsed += scaled ? Time::delta() : Time::unscaledDelta();
    if (elapsed < 0) return;
    const bool done = elapsed >= duration;
    // The last call passes exactly 1. A duration of 0 is done at once and never reaches the
    // division.
    apply(done ? 1 : applyEase(ease, elapsed / duration));
    if (!done || isDestroyed()) return;
    cancel();
    // apply may have ended the owner, so it is checked again.
    if (owner.isAlive()) complete();
}

}  // namespace ironlane::ui
