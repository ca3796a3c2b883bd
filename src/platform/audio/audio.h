#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ironlane {

/// A sound, from the asset `path` + ".wav".
class AudioClip {
public:
    /// Shared; null when there is none.
    static std::shared_ptr<const AudioClip> load(const std::string& path);

    AudioClip(std::string path, float length) : path(std::move(path)), length(length) {}

    const std::string path;
    const float length;  ///< Seconds.
};

/// The sound device. Until it is opened, and on a machine without one, everything plays in silence.
namespace Audio {
bool open();
void playOnce(const std::shared_ptr<const AudioClip>& clip, float volume = 1);
}  // namespace Audio

/// The player's ears. All sound is held while the game is in the background.
class AudioListener final : public Component {
    void onApplicationPause(bool paused) override;
};

/// Plays one clip at a time, until it is stopped, disabled or destroyed.
class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    float volume() const { return gain; }
    void setVolume(float volume);
    /// From the start.
    void play();
    void stop();
    bool isPlaying() const;

private:
    void onDisable() override { stop(); }

    float gain = 1;
    double endsAt = 0;  ///< In unscaled time.
    int voice = 0;      ///< The mixer's ticket for what it is playing; 0 for none.
};

}  // namespace ironlane
