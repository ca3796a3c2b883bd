#pragma once

#include <string>
#include <vector>

#include "platform/math/ease.h"
#include "platform/scene/handler.h"

namespace ironlane::ui {

struct Keyframe {
    float time = 0;  ///< Seconds.
    float value = 0;
    Ease ease = Ease::Linear;  ///< Of the way here from the key before.
};

enum class Repeat { Once, Loop, Yoyo };

/// A named animation of a panel and its children. It runs in real time, whatever the time scale.
class Transition final : public Object {
public:
    /// An `automatic` one plays whenever its panel comes onto the screen.
    Transition(std::string name, Repeat repeat, bool automatic);

    const std::string& name() const { return label; }
    bool isAutomatic() const { return automatic; }
    /// `keys` are in order of time, and at least one.
    void addTrack(std::vector<Keyframe> keys, Handler<float> apply);

    /// From the start, also when it is already playing.
    void play(Action onComplete = {});
    /// Leaves things as they are; with `complete` it jumps to its end and completes.
    void stop(bool complete = false);
    void setPaused(bool isPaused) { paused = isPaused; }
    bool isPlaying() const { return playing; }

    /// One frame of all that are playing.
    static void advanceAll();

private:
    struct Track {
        std::vector<Keyframe> keys;
        Handler<float> apply;
    };

    void advance(float seconds);
    void pose(float time) const;

    std::string label;
    Repeat repeat;
    bool automatic;
    std::vector<Track> tracks;
    float duration = 0;  ///< Seconds.
    float elapsed = 0;   ///< Seconds.
    bool playing = false;
    bool paused = false;
    bool listed = false;  ///< In the list that `advanceAll` walks.
    Action completion;
};

}  // namespace ironlane::ui
