/*
 * Sums mono parts into a stereo sound, gives it a room, ends or loops it, and encodes it as a WAV
 * file held in a string. Parts go into two channels and into `roomSend`, a mono sum that feeds the
 * reverberation. Both finishing methods start with `reverberate`, which also brings the channels
 * to one length; trimming and `toWave` index both channels alike and depend on that. So add the
 * parts first, finish once, then call `toWave`.
 */
#include "bake/sounds/mix.h"

#include <algorithm>
#include <cstdint>

namespace ironlane::bake {
namespace {

constexpr double roomTail = 1.6;  ///< Seconds.

/// Damped feedback delays side by side, then diffusers in a row. `spread` detunes one ear against the other.
Signal reverberation(const Signal& dry, std::size_t spread) {
    // The result is exactly as long as `dry`, so the caller has to append the silence in which the
    // tail can ring.
    Signal wet(dry.size());
    for (const std::size_t delay : {1093, 1237, 1381, 1511, 1663, 1801}) {
        Signal line(delay + spread);
        float dulled = 0;
        for (std::size_t at = 0; at < dry.size(); ++at) {
            float& delayed = line[at % line.size()];
            // The slot is read before it is refilled, so `wet` gets the sound of `line.size()`
            // samples ago. The feedback of 0.8 is below 1, which lets the ringing die away.
            wet[at] += delayed * 0.2f;
            dulled += (delayed - dulled) * 0.55f;
            delayed = dry[at] + dulled * 0.8f;
        }
    }
    for (const std::size_t delay : {521, 347, 163}) {
        Signal line(delay + spread);
        for (std::size_t at = 0; at < wet.size(); ++at) {
            float& delayed = line[at % line.size()];
            const float fed = wet[at] + delayed * 0.5f;
            wet[at] = delayed - fed * 0.5f;
            delayed = fed;
        }
    }
    return wet;
}

void appendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> 8 * byte);
}

std::string waveHeader(std::size_t frames) {
    constexpr int frameSize = 4, plainSamples = 1;
    std::string bytes = "RIFF";
    // This size leaves out the first 8 bytes: one second gives 36 + 44100 * 4 = 176436.
    appendLittleEndian(bytes, 36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    for (const auto& [value, size] : {std::pair(16, 4),
                                      {plainSamples, 2},
                                      {2, 2},
                                      {sampleRate, 4},
                                      {sampleRate * frameSize, 4},
                                      {frameSize, 2},
                                      {16, 2}})
        appendLittleEndian(bytes, value, size);
    bytes += "data";
    appendLittleEndian(bytes, frames * frameSize, 4);
    return bytes;
}

}  // namespace

void Mix::add(const Signal& part, double gain, double pan, double room) {
    // Maps -1 to 1 onto 0 to 90 degrees, so the squares of both gains add up to 1 and panning
    // keeps the loudness. In the middle each gain is about 0.71.
    const double angle = (pan + 1) * fullTurn / 8;
    mixInto(channels[0], part, 0, static_cast<float>(gain * std::cos(angle)));
    mixInto(channels[1], part, 0, static_cast<float>(gain * std::sin(angle)));
    mixInto(roomSend, part, 0, static_cast<float>(gain * room));
}

void Mix::addEchoes(const Signal& part, double gain, double delay) {
    // The part itself is not added here: the first repeat comes one `delay` late on the left at
    // full `gain`, and the next ones have a half, a quarter and an eighth of it.
    for (int echo = 0; echo < 4; ++echo)
        mixInto(channels[echo % 2], part, samplesIn(delay * (echo + 1)),
                static_cast<float>(gain * std::pow(0.5, echo)));
}

void Mix::reverberate() {
    roomSend.resize(std::max(channels[0].size(), channels[1].size()) + samplesIn(roomTail));
    // `roomSend` is now at least as long as either channel, so mixing it in leaves both equally
    // long. It is not cleared, so a second call would add the room again.
    mixInto(channels[0], reverberation(roomSend, 0), 0, 1);
    mixInto(channels[1], reverberation(roomSend, 29), 0, 1);
}

float Mix::peak() const {
    float highest = 0;
    for (const Signal& channel : channels) {
        for (const float sample : channel) highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

void Mix::finishOnce() {
    reverberate();
    const float inaudible = peak() * 0.004f;
    std::size_t end = channels[0].size();
    while (end > 0 && std::abs(channels[0][end - 1]) <= inaudible && std::abs(channels[1][end - 1]) <= inaudible) --end;
    const std::size_t fade = std::min(end, samplesIn(0.01));
    for (Signal& channel : channels) {
        channel.resize(end);
        for (std::size_t left = 0; left < fade; ++left)
            channel[end - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
    }
}

void Mix::finishLoop(double seconds) {
    reverberate();
    const std::size_t length = samplesIn(seconds);
    for (Signal& channel : channels) {
        // A tail longer than the loop wraps around several times: with a length of 100, sample 250
        // lands on 50. `length` is a divisor, so `seconds` must come to at least one sample.
        for (std::size_t at = length; at < channel.size(); ++at) channel[at % length] += channel[at];
        channel.resize(length);
    }
}

std::string Mix::toWave(float level) const {
    constexpr float ceiling = 0.89f;
    // Rounds off the few highest peaks, which lets the rest be louder.
    constexpr float squeeze = 1.2f;
    const float highest = peak();
    if (highest == 0) return {};
    std::string bytes = waveHeader(channels[0].size());
    for (std::size_t at = 0; at < channels[0].size(); ++at) {
        for (const Signal& channel : channels) {
            // The highest peak comes out at 0.89 * `level`, while a sample at half the peak is
            // raised to about 0.64 of that.
            const float sample = std::tanh(channel[at] / highest * squeeze) / std::tanh(squeeze) * ceiling * level;
            appendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), 2);
        }
    }
    return bytes;
}

}  // namespace ironlane::bake
