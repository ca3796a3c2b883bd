#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

struct Mix_Chunk;

namespace ironlane {

/// Hands out the device's channels as voices, and keeps their sum from clipping. Reached as `global<Mixer>()`.
class Mixer {
public:
    ~Mixer();

    bool open();
    /// Returns the voice's ticket, or 0 when nothing is played.
    int play(const std::string& path, float volume, bool loop);
    /// A voice that has ended is ignored.
    void setVolume(int voice, float volume);
    void stop(int voice);
    void setPaused(bool paused);

    /// Sees the finished output on the device's thread; set it before `open`.
    std::function<void(std::span<const float>)> monitor;

private:
    static constexpr int channelCount = 24;

    int channelOf(int voice) const;
    void limit(std::span<float> samples);

    std::map<std::string, std::shared_ptr<Mix_Chunk>> chunks;
    std::array<int, channelCount> voices{};  ///< The latest on each channel.
    int lastVoice = 0;
    bool isOpen = false;
    float limiterGain = 1;  ///< Belongs to the device's thread.
};

}  // namespace ironlane
