/*
 * Changes values over time. The starting functions in Tweens add a Tween to TweenRunner's list,
 * and the setters on the returned Tween shape it before its first step. In each pass the runner
 * turns time into progress and progress into an eased value, which goes to apply, to change the
 * object, and to update, to tell the caller. A tween that ends leaves a null entry that is erased
 * after a pass, so indexes hold while handlers start or cancel others.
 */
#include "platform/scene/tween.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"
#include "platform/scene/scene_object.h"

namespace ironlane {

struct TweenRunner : Object {
    TweenRunner() { Engine::addToStage(Stage::Timers, {this, &TweenRunner::advance}); }

    static bool isRunning(const Ref<Tween>& tween) { return tween && tween->owner.isAlive(); }

    void advance() {
        // The count is taken first, so a tween started by a handler gets its first step in the
        // next pass. An index is used because the list may move as it grows.
        for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
            if (Tween* tween = tweens[index]) tween->advance();
        }
        std::erase(tweens, nullptr);
    }

    Tween& start(TweenKind kind, const Object& owner, float time, Handler<float> apply = {}, float from = 0,
                 float to = 1) {
        auto& tween = make<Tween>(owner, time);
        tween.kind = kind;
        tween.apply = std::move(apply);
        tween.from = from;
        tween.to = to;
        tweens.emplace_back(tween);
        return tween;
    }

    void cancel(ObjectId group, bool complete, std::optional<TweenKind> only) {
        for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
            Tween* tween = tweens[index];
            if (!tween || tween->group != group || (only && tween->kind != only)) continue;
            // Cancelled before its last calls, so a handler that cancels the same group again
            // doesn't find it. Any remaining delay and repeats are skipped, and the end value is
            // applied once.
            tween->cancel();
            if (!complete) continue;
            tween->apply(1);
            tween->update(tween->to);
            tween->complete();
        }
    }

    static void shield(Tween& tween) { tween.group = {}; }

    std::vector<Ref<Tween>> tweens;
};

namespace {

/// Tweens a property from the value that it has at the first update.
template <class Value, class Setter>
Tween& tweenProperty(TweenKind kind, SceneObject& object, Value (SceneObject::*get)() const, Setter set, Value target,
                     float time) {
    // The start is read on the first call, after any delay, and kept for all repeats. From 2 to
    // 10, progress 0.25 sets 4.
    const auto apply = [&object, get, set, target, start = std::optional<Value>()](float progress) mutable {
        if (!start) start = (object.*get)();
        if constexpr (std::is_same_v<Value, Quat>) {
            (object.*set)(slerp(*start, target, progress));
        } else {
            (object.*set)(*start + (target - *start) * progress);
        }
    };
    return global<TweenRunner>().start(kind, object, time, apply);
}

/// A spline measured out, so that it can be walked at an even speed.
class Spline {
public:
    // A segment runs between the middle two of its four points, so the very first and last points
    // only bend the curve. Five points give two segments of 25 samples each; the point they share
    // is stored twice, with no distance between.
    explicit Spline(const std::vector<Vector3>& points) {
        constexpr int slices = 24;
        for (std::size_t first = 0; first + 3 < points.size(); ++first) {
            for (int slice = 0; slice <= slices; ++slice) {
                const Vector3 point = catmullRom(points[first], points[first + 1], points[first + 2], points[first + 3],
                                                 static_cast<float>(slice) / slices);
                distances.push_back(samples.empty() ? 0 : distances.back() + distance(samples.back(), point));
                samples.push_back(point);
            }
        }
    }

    Vector3 at(float progress) const {
        const float walked = clamp01(progress) * distances.back();
        // The search leaves out both ends, so next - 1 and next are valid. With distances 0, 2, 6
        // and progress 0.5, walked is 3, next is 2 and the result lies a quarter of the way from
        // sample 1 to sample 2.
        const auto next = std::lower_bound(distances.begin() + 1, distances.end() - 1, walked) - distances.begin();
        return lerp(samples[next - 1], samples[next], inverseLerp(distances[next - 1], distances[next], walked));
    }

private:
    std::vector<Vector3> samples;
    std::vector<float> distances;
};

Tween& followSpline(SceneObject& object, const std::vector<Vector3>& points, float time, bool faceAlong, bool local) {
    // Spline needs four points; with fewer the object stays put, but the time still passes and
    // onComplete still fires.
    if (points.size() < 4) return global<TweenRunner>().start(TweenKind::Move, object, time);
    const auto apply = [&object, spline = Spline(points), faceAlong, local](float progress) {
        local ? object.setLocalPosition(spline.at(progress)) : object.setPosition(spline.at(progress));
        if (!faceAlong) return;
        // at() clamps, so at either end of the path one of the two points is the end itself and
        // the other still gives a direction.
        const Quat facing = lookRotation(spline.at(progress + 0.01f) - spline.at(progress - 0.01f));
        local ? object.setLocalRotation(facing) : object.setRotation(facing);
    };
    return global<TweenRunner>().start(TweenKind::Move, object, time, apply);
}

}  // namespace

Tween::Tween(const Object& owner, float duration) : owner(owner.id()), group(owner.timerGroup()), duration(duration) {}

Tween& Tween::setEase(Ease curve) {
    ease = curve;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    // Time counts up from below zero: with a delay of 0.5 and frames of 0.2, the third frame
    // reaches 0.1 and is the first to apply.
    elapsed = -seconds;
    return *this;
}

Tween& Tween::setRepeat(int count) {
    repeats = std::max(count, 1);
    return *this;
}

Tween& Tween::setPingPong() {
    // Runs back and forth until stopped; advance then ignores the repeats and doesn't call
    // onComplete.
    pingPong = true;
    return *this;
}

Tween& Tween::setUnscaled() {
    unscaled = true;
    return *this;
}

Tween& Tween::onUpdate(Handler<float> handler) {
    update = std::move(handler);
    return *this;
}

Tween& Tween::onComplete(Action action) {
    complete = std::move(action);
    return *this;
}

void Tween::advance() {
    const auto stopped = [this] {
        if (!owner.isAlive()) cancel();
        return isDestroyed();
    };
    const float delta = unscaled ? Time::unscaledDelta() : Time::delta();
    // The owner is checked first, so that its tweens go even while time stands still.
    if (stopped() || delta <= 0) return;
    elapsed += delta;
    if (elapsed < 0) return;

    // A whole number of frames must not come out one frame late through rounding.
    const bool finished = elapsed >= duration - 1e-5;
    // Exactly 1 at the end, which also avoids dividing by a zero duration.
    const float progress = finished ? 1 : static_cast<float>(elapsed / duration);
    const float eased = applyEase(ease, backward ? 1 - progress : progress);
    apply(eased);
    update(eased == 1 ? to : from + (to - from) * eased);
    // The handlers may have destroyed the owner or cancelled this tween.
    if (stopped() || !finished) return;

    // The overshoot counts towards the next run: 1.05 of 1 second leaves 0.05. The lower bound
    // catches a run that ended within the tolerance, the upper one caps what a very long frame
    // carries over.
    elapsed = clamp<double>(elapsed - duration, 0, duration);
    backward = pingPong && !backward;
    if (pingPong) return;
    // Runs after every repeat: three times for setRepeat(3).
    complete();
    if (--repeats <= 0) cancel();
}

void Tweens::reserve(int capacity) {
    global<TweenRunner>().tweens.reserve(capacity);
}

int Tweens::count() {
    // Stopped tweens can stay in the list until a pass erases them, so its size may be too high.
    return static_cast<int>(std::ranges::count_if(global<TweenRunner>().tweens, TweenRunner::isRunning));
}

Tween& Tweens::delayedCall(const Object& owner, float delay, Action action) {
    // The tween changes nothing and its duration is the delay. Setting onComplete on the result
    // would replace the action.
    return global<TweenRunner>().start(TweenKind::Call, owner, delay).onComplete(std::move(action));
}

Tween& Tweens::value(const Object& owner, float from, float to, float time) {
    return global<TweenRunner>().start(TweenKind::Value, owner, time, {}, from, to);
}

Tween& Tweens::move(SceneObject& object, Vector3 position, float time) {
    return tweenProperty(TweenKind::Move, object, &SceneObject::position, &SceneObject::setPosition, position, time);
}

Tween& Tweens::moveLocal(SceneObject& object, Vector3 position, float time) {
    return tweenProperty(TweenKind::Move, object, &SceneObject::localPosition, &SceneObject::setLocalPosition, position,
                         time);
}

Tween& Tweens::scale(SceneObject& object, Vector3 scale, float time) {
    return tweenProperty(TweenKind::Scale, object, &SceneObject::localScale, &SceneObject::setLocalScale, scale, time);
}

Tween& Tweens::rotate(SceneObject& object, Vector3 degrees, float time) {
    return tweenProperty(TweenKind::Rotate, object, &SceneObject::rotation, &SceneObject::setRotation,
                         fromEuler(degrees), time);
}

Tween& Tweens::rotateLocal(SceneObject& object, Vector3 degrees, float time) {
    return tweenProperty(TweenKind::Rotate, object, &SceneObject::localRotation, &SceneObject::setLocalRotation,
                         fromEuler(degrees), time);
}

Tween& Tweens::moveSpline(SceneObject& object, std::vector<Vector3> points, float time, bool faceAlong) {
    return followSpline(object, points, time, faceAlong, false);
}

Tween& Tweens::moveSplineLocal(SceneObject& object, std::vector<Vector3> points, float time, bool faceAlong) {
    return followSpline(object, points, time, faceAlong, true);
}

void Tweens::cancel(const Object& owner, bool complete, std::optional<TweenKind> only) {
    global<TweenRunner>().cancel(owner.timerGroup(), complete, only);
}

void Tweens::destroyAfter(Object& object, float delay) {
    // Shielded, so that cancelling the object's tweens doesn't call off its destruction.
    TweenRunner::shield(delayedCall(object, delay, {&object, &Object::destroy}));
}

}  // namespace ironlane
