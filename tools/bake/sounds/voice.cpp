/*
 * Synthesises the sound of one note from a list of layers. For each layer an oscillator fills a
 * signal, a lowpass and a highpass reshape it in place if they are given, and an envelope shapes
 * its loudness; the result is then mixed in at one or more start times. One random generator runs
 * through all layers of a note and starts from the same state on every call, so the same layers
 * and note give the same sound.
 */
#include "bake/sounds/voice.h"

#include <algorithm>
#include <map>
#include <random>

namespace ironlane::bake {
namespace {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// Frequencies spread evenly over a layer's length, joined by slides that sound even.
class Glide {
public:
    explicit Glide(const Source& source) : points(source.numbers()) {
        // `at` divides neighbouring points and raises the ratio to a power, which works only for
        // values above 0.
        if (std::ranges::any_of(points, [](double point) { return point <= 0; }))
            source.fail("a frequency must be above 0");
    }

    explicit operator bool() const { return !points.empty(); }

    double at(double progress) const {
        // Without points the factor is 1, so a layer with no pitch of its own sounds at the
        // frequency of the note.
        if (points.size() < 2) return points.empty() ? 1 : points[0];
        // Progress passes 1 during the release, where the last point holds. Halfway from 400 to
        // 100 the result is 400 * 0.25^0.5 = 200, the same interval from both ends.
        const double place = std::min(progress, 1.0) * static_cast<double>(points.size() - 1);
        // Stops one short of the last point so that `from + 1` exists; at the very end the
        // exponent is then 1.
        const std::size_t from = std::min(static_cast<std::size_t>(place), points.size() - 2);
        return points[from] * std::pow(points[from + 1] / points[from], place - static_cast<double>(from));
    }

private:
    std::vector<double> points;
};

/// A sine that sways some other quantity.
struct Wobble {
    double rate = 0;
    // The unit depends on the use: semitones for vibrato, radians of phase for `fm`, and a share
    // of the level for tremolo.
    double depth = 0;

    explicit Wobble(const Source& source) {
        if (!source) return;
        const auto numbers = source.numbers();
        if (numbers.size() != 2) source.fail("expected a rate and a depth");
        rate = numbers[0];
        depth = numbers[1];
    }

    double at(double time) const { return depth == 0 ? 0 : depth * std::sin(fullTurn * rate * time); }
};

Wave readWave(const Source& source) {
    using enum Wave;
    static const std::map<std::string, Wave> waves{
        {"sine", Sine}, {"triangle", Triangle}, {"saw", Saw}, {"square", Square}, {"noise", Noise}};
    const auto found = waves.find(source.text());
    if (found == waves.end()) source.fail("expected sine, triangle, saw, square or noise");
    return found->second;
}

/// A ramp whose jump is rounded over one `step` of phase on either side; a sharp one would alias.
double saw(double phase, double step) {
    phase -= std::floor(phase);
    // Each term is above 0 only within one `step` of the jump. At phase 0 the ramp's -1 and the
    // correction of 1 give 0, the middle of the jump.
    const double afterJump = std::max(0.0, 1 - phase / step), beforeJump = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

double waveAt(Wave wave, double phase, double step, std::minstd_rand& chance) {
    switch (wave) {
    case Wave::Sine: return std::sin(fullTurn * phase);
    // Shifted by a quarter turn so that it starts at 0 and peaks at phase 0.25, as the sine does.
    case Wave::Triangle: return 4 * std::abs(phase - 0.25 - std::floor(phase - 0.25) - 0.5) - 1;
    case Wave::Saw: return saw(phase, step);
    // The slopes of two ramps half a turn apart cancel out, which leaves -1 in the first half and
    // 1 in the second, with both jumps rounded.
    case Wave::Square: return saw(phase, step) - saw(phase + 0.5, step);
    case Wave::Noise: break;
    }
    return 2.0 * static_cast<double>(chance()) / std::minstd_rand::max() - 1;
}

void oscillate(Signal& signal, const Source& layer, Note note, std::minstd_rand& chance) {
    const Wave wave = readWave(layer.at("wave"));
    const Glide pitch(layer["pitch"]);
    // Vibrato is asked by time, so its rate is in Hertz. The overtone is asked by phase, so its
    // rate is a multiple of the pitch and follows every slide.
    const Wobble vibrato(layer["vibrato"]), overtone(layer["fm"]);
    const double drive = layer["drive"].number(0);
    double phase = 0;
    for (std::size_t at = 0; at < signal.size(); ++at) {
        const double time = static_cast<double>(at) / sampleRate, progress = time / note.length;
        // The share of a turn that one sample covers, about 0.01 at 440 Hertz. Adding it up in
        // `phase`, instead of multiplying frequency by time, keeps the wave unbroken while the
        // pitch moves.
        const double step = note.frequency * pitch.at(progress) * intervalOf(vibrato.at(time)) / sampleRate;
        // The overtones die away before the note does, as those of a struck bar do.
        const double value =
            waveAt(wave, phase + overtone.at(phase) * std::exp(-3 * progress) / fullTurn, step, chance);
        signal[at] = static_cast<float>(drive > 0 ? std::tanh(value * drive) : value);
        phase += step;
    }
}

/// A two-pole state-variable filter, which stays stable while its cutoff slides.
void filter(Signal& signal, const Glide& cutoff, bool keepsLow, double resonance, double length) {
    if (!cutoff) return;
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops
    // short of it, at 19845 Hertz.
    constexpr double highestCutoff = 0.45 * sampleRate;
    double bandState = 0, lowState = 0;
    for (std::size_t at = 0; at < signal.size(); ++at) {
        const double hertz = std::min(cutoff.at(static_cast<double>(at) / sampleRate / length), highestCutoff);
        const double slope = std::tan(std::numbers::pi * hertz / sampleRate);
        const double high =
            (signal[at] - (1 / resonance + slope) * bandState - lowState) / (1 + slope * (1 / resonance + slope));
        const double band = slope * high + bandState, low = slope * band + lowState;
        // The two states carry over to the next sample, so samples must be filtered in order, each
        // of them once.
        bandState = band + slope * high;
        lowState = low + slope * band;
        signal[at] = static_cast<float>(keepsLow ? low : high);
    }
}

void applyEnvelope(Signal& signal, const Source& layer, double release) {
    // Without a decay the division by infinity gives exp(0) = 1, and the level holds after the
    // attack. Otherwise it falls to about 37% in each `decay` seconds.
    const double attack = layer["attack"].number(0.002), decay = layer["decay"].number(HUGE_VAL);
    const Wobble tremolo(layer["tremolo"]);
    for (std::size_t at = 0; at < signal.size(); ++at) {
        const double time = static_cast<double>(at) / sampleRate,
                     left = static_cast<double>(signal.size() - 1 - at) / sampleRate;
        const double level = time < attack ? time / attack : std::exp((attack - time) / decay);
        // Measured from the end of the signal, so the last sample is 0. Squared below: halfway
        // through the release a quarter of the level is left.
        const double ending = left < release ? left / release : 1;
        signal[at] *= static_cast<float>(level * ending * ending * (1 + tremolo.at(time)));
    }
}

Signal playLayer(const Source& layer, Note note, std::minstd_rand& chance) {
    note.length = layer["length"].number(note.length);
    const double release = layer["release"].number(0.03), resonance = layer["resonance"].number(0.7);
    // All three are used as divisors further on.
    if (note.length <= 0 || release <= 0 || resonance <= 0)
        layer.fail("the length, release and resonance must be above 0");
    Signal signal(samplesIn(note.length + release));
    oscillate(signal, layer, note, chance);
    filter(signal, Glide(layer["lowpass"]), true, resonance, note.length);
    filter(signal, Glide(layer["highpass"]), false, resonance, note.length);
    // Comes last so that the filters' ringing is faded out as well.
    applyEnvelope(signal, layer, release);
    return signal;
}

}  // namespace

Signal playLayers(const Source& layers, Note note) {
    std::minstd_rand chance;
    Signal whole;
    for (const Source& layer : layers.items()) {
        layer.allowKeys({"wave", "pitch", "at", "length", "gain", "attack", "decay", "release", "lowpass", "highpass",
                         "resonance", "fm", "vibrato", "tremolo", "drive"});
        const Signal part = playLayer(layer, note, chance);
        for (const double start : layer["at"] ? layer["at"].numbers() : std::vector{0.0}) {
            // A negative start would become a huge unsigned position in `samplesIn`.
            if (start < 0) layer.fail("a layer cannot start before its sound");
            mixInto(whole, part, samplesIn(start), static_cast<float>(layer["gain"].number(1)));
        }
    }
    return whole;
}

}  // namespace ironlane::bake
