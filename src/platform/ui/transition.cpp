/*
 * Runs keyframed tracks against one clock per transition. `play` rewinds, poses the first frame
 * and enters the transition in a global list; `advanceAll` walks that list with unscaled time, and
 * finished or stopped entries leave it after the walk.
 */
#include "platform/ui/transition.h"

#include <cmath>
#include <utility>

#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"

namespace ironlane::ui {
namespace {

struct Playing {
    std::vector<Ref<Transition>> transitions;
};

float sample(const std::vector<Keyframe>& keys, float time) {
    // Finds the first key later than `time`, so the divisor below is above zero and of two keys at
    // one time the second wins. Linear keys 10 at 0 s and 20 at 2 s give 12.5 at 0.5 s.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = next[-1];
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, applyEase(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

Transition::Transition(std::string name, Repeat repeat, bool automatic)
    : label(std::move(name)), repeat(repeat), automatic(automatic) {}

void Transition::addTrack(std::vector<Keyframe> keys, Handler<float> apply) {
    duration = std::max(duration, keys.back().time);
    tracks.push_back({std::move(keys), std::move(apply)});
}

void Transition::play(Action onComplete) {
    // Whoever waited for the interrupted run is still told, unless somebody else now waits.
    if (onComplete || !playing) completion = std::move(onComplete);
    elapsed = 0;
    playing = true;
    paused = false;
    if (!std::exchange(listed, true)) global<Playing>().transitions.emplace_back(this);
    pose(0);
}

void Transition::stop(bool complete) {
    if (!std::exchange(playing, false)) return;
    // Taken out before the call, so the handler can `play` again with a new completion. Without
    // `complete` it is dropped uncalled.
    const Action waiting = std::exchange(completion, {});
    if (!complete) return;
    pose(duration);
    waiting();
}

void Transition::advanceAll() {
    auto& transitions = global<Playing>().transitions;
    // Handlers may call `play` and grow the list, hence the index and the fixed count: newcomers
    // first advance on the next call.
    for (std::size_t index = 0, count = transitions.size(); index < count; ++index) {
        if (Transition* transition = transitions[index]) transition->advance(Time::unscaledDelta());
    }
    std::erase_if(transitions, [](Transition* transition) {
        if (transition) transition->listed = transition->playing;
        return !transition || !transition->listed;
    });
}

void Transition::advance(float seconds) {
    if (!playing || paused) return;
    elapsed += seconds;
    // A repeat of zero length ends here too, as `fmod` by zero would give NaN.
    if (repeat == Repeat::Once || duration <= 0) return elapsed >= duration ? stop(true) : pose(elapsed);
    elapsed = std::fmod(elapsed, repeat == Repeat::Yoyo ? 2 * duration : duration);
    // Folds the way back: a yoyo of 2 s at 3 s poses 1 s. A loop stays below `duration`, so its
    // time is unchanged.
    pose(duration - std::abs(duration - elapsed));
}

void Transition::pose(float time) const {
    for (const Track& track : tracks) track.apply(sample(track.keys, time));
}

}  // namespace ironlane::ui
