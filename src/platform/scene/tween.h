#pragma once

#include <optional>
#include <vector>

#include "platform/math/ease.h"
#include "platform/math/vector.h"
#include "platform/scene/handler.h"

namespace ironlane {

class SceneObject;

/// What a tween changes.
enum class TweenKind { Call, Value, Move, Scale, Rotate };

/// A running timer or tween. It first advances in the next timer stage, and ends without a further call when its owner
/// is destroyed; so its callbacks may capture the owner's `this`. Keep one as `Ref<Tween>`.
class Tween final : public Object {
public:
    Tween(const Object& owner, float duration);

    Tween& setEase(Ease curve);
    Tween& setDelay(float seconds);
    /// Runs that many times in all, completing each time; below 2, once.
    Tween& setRepeat(int count);
    /// Runs there and back without end.
    Tween& setPingPong();
    /// Counts real time, also at time scale 0.
    Tween& setUnscaled();
    /// Called at every update with the tweened value.
    Tween& onUpdate(Handler<float> handler);
    Tween& onComplete(Action action);

    /// Runs left, the current one included.
    int repeatsLeft() const { return repeats; }
    void cancel() { destroyNow(); }

private:
    friend struct TweenRunner;

    void advance();

    ObjectId owner;
    ObjectId group;
    TweenKind kind = TweenKind::Value;
    float duration;
    double elapsed = 0;  ///< Seconds into the current run; negative during the delay.
    int repeats = 1;
    Ease ease = Ease::Linear;
    bool pingPong = false;
    bool backward = false;
    bool unscaled = false;
    Handler<float> apply;  ///< Takes the eased progress.
    float from = 0;
    float to = 1;
    Handler<float> update;
    Action complete;
};

namespace Tweens {

/// Makes room for that many at once.
void reserve(int capacity);
int count();

Tween& delayedCall(const Object& owner, float delay, Action action);
Tween& value(const Object& owner, float from, float to, float time);

// These start from where the object is when they first advance.
Tween& move(SceneObject& object, Vector3 position, float time);
Tween& moveLocal(SceneObject& object, Vector3 position, float time);
Tween& scale(SceneObject& object, Vector3 scale, float time);
/// To Euler angles, the short way round.
Tween& rotate(SceneObject& object, Vector3 degrees, float time);
Tween& rotateLocal(SceneObject& object, Vector3 degrees, float time);

/// At an even speed along a Catmull-Rom spline of four or more points, of which the first and last only steer.
Tween& moveSpline(SceneObject& object, std::vector<Vector3> points, float time, bool faceAlong = false);
Tween& moveSplineLocal(SceneObject& object, std::vector<Vector3> points, float time, bool faceAlong = false);

/// Cancels all of the owner's timer group, or `only` one kind; with `complete`, each first jumps to its end and
/// completes.
void cancel(const Object& owner, bool complete = false, std::optional<TweenKind> only = {});
/// Destroys the object after that much scaled time. Cancelling its timers doesn't stop this.
void destroyAfter(Object& object, float delay);

}  // namespace Tweens
}  // namespace ironlane
