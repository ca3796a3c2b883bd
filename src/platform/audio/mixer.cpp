#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/math/scalar.h"

namespace ironlane {

Mixer::~Mixer() {
    if (!isOpen) return;
    Mix_SetPostMix(nullptr, nullptr);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

void ignoreSoundSystemReport(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

bool Mixer::open() {
    // Without a device the sound system's library reports every step of its search on the error stream. Our one line
    // below says what matters.
    snd_lib_error_set_handler(ignoreSoundSystemReport);
    // Mixing in floats leaves room above full scale for the limiter to work with.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
        Log::info("no sound: {}", SDL_GetError());
        return false;
    }
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(
        [](void* mixer, Uint8* bytes, int size) {
            static_cast<Mixer*>(mixer)->limit({reinterpret_cast<float*>(bytes), size / sizeof(float)});
        },
        this);
    return isOpen = true;
}

void Mixer::limit(std::span<float> samples) {
    constexpr float ceiling = 0.95f;
    constexpr float recovery = 1e-4f;  // A sample: about a tenth of a second in all.
    for (float& sample : samples) {
        limiterGain =
            std::min(limiterGain + (1 - limiterGain) * recovery, ceiling / std::max(std::abs(sample), ceiling));
        sample *= limiterGain;
    }
    if (monitor) monitor(samples);
}

int Mixer::play(const std::string& path, float volume, bool loop) {
    if (!isOpen) return 0;
    auto& chunk = chunks[path];
    if (!chunk) chunk.reset(Mix_LoadWAV(Assets::fullPath(path + ".wav").c_str()), Mix_FreeChunk);
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return 0;
    setVolume(voices[channel] = ++lastVoice, volume);
    Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
    return lastVoice;
}

int Mixer::channelOf(int voice) const {
    const auto found = std::ranges::find(voices, voice);
    return voice == 0 || found == voices.end() ? -1 : static_cast<int>(found - voices.begin());
}

void Mixer::setVolume(int voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0)
        Mix_Volume(channel, toInt(clamp01(volume) * MIX_MAX_VOLUME));
}

void Mixer::stop(int voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void Mixer::setPaused(bool paused) {
    if (isOpen) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

}  // namespace ironlane
