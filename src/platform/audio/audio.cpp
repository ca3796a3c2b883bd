/*
 * Connects the game's sounds to the shared mixer. Clips are cached by path with a length taken
 * from their wave header, and a source adds that length to the unscaled clock to know when its
 * sound ends, without asking the mixer.
 */
#include "platform/audio/audio.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/device/files.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

struct Clips {
    std::map<std::string, std::shared_ptr<const AudioClip>> byPath;
};

/// From the plain 44-byte header that the bake tool writes; 0 for anything else.
float secondsOfWave(const std::string& file) {
    constexpr int bytesPerSecondAt = 28, dataSizeAt = 40;
    // Starts as zeros, so a file that can't be opened yields 0 bytes per second and thus a length
    // of 0.
    char header[44]{};
    std::ifstream(file, std::ios::binary).read(header, sizeof header);
    std::uint32_t bytesPerSecond = 0, dataSize = 0;
    std::memcpy(&bytesPerSecond, header + bytesPerSecondAt, 4);
    std::memcpy(&dataSize, header + dataSizeAt, 4);
    return bytesPerSecond == 0 ? 0 : static_cast<float>(dataSize) / static_cast<float>(bytesPerSecond);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::load(const std::string& path) {
    const auto [entry, isNew] = global<Clips>().byPath.try_emplace(path);
    const float length = isNew ? secondsOfWave(Assets::fullPath(path + ".wav")) : 0;
    // When the length is 0, the null entry stays in the map, so a missing file is tried only once.
    if (length > 0) entry->second = std::make_shared<AudioClip>(path, length);
    return entry->second;
}

bool Audio::open() {
    return global<Mixer>().open();
}

void Audio::playOnce(const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (clip) global<Mixer>().play(clip->path, volume, false);
}

void AudioListener::onApplicationPause(bool paused) {
    global<Mixer>().setPaused(paused);
}

void AudioSource::setVolume(float volume) {
    gain = volume;
    global<Mixer>().setVolume(voice, gain);
}

void AudioSource::play() {
    stop();
    if (!clip || !isLive()) return;
    endsAt = loop ? std::numeric_limits<double>::infinity() : Time::unscaledNow() + clip->length;
    // The mixer may return ticket 0 without a device or a free channel; endsAt still stands, so
    // isPlaying runs its usual course in silence.
    voice = global<Mixer>().play(clip->path, gain, loop);
}

void AudioSource::stop() {
    endsAt = 0;
    // Clears the ticket as it passes it on, so a repeated stop sends 0, which matches no channel.
    global<Mixer>().stop(std::exchange(voice, 0));
}

bool AudioSource::isPlaying() const {
    return Time::unscaledNow() < endsAt;
}

}  // namespace ironlane
