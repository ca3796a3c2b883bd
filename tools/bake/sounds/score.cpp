/*
 * Turns the written notes of one track into sound. The phrases are split into steps, and each step
 * that sounds becomes one or more notes, which `playLayers` synthesises and `mixInto` adds at the
 * step's time. The list of steps repeats or is cut to fill the bars asked for; without bars it
 * plays once from the start.
 */
#include "bake/sounds/score.h"

#include <sstream>

#include "bake/sounds/voice.h"

namespace ironlane::bake {
namespace {

/// The steps of a track in order, without its bar lines.
std::vector<std::string> readSteps(const Source& notes) {
    std::vector<std::string> steps;
    for (const Source& phrase : notes.items()) {
        std::istringstream words(phrase.text());
        for (std::string word; words >> word;) {
            if (word != "|") steps.push_back(word);
        }
    }
    // `playTrack` takes positions modulo the number of steps, so there must be at least one.
    if (steps.empty()) notes.fail("there are no notes");
    return steps;
}

/// Of a name such as "A4", "F#3" or "Bb2".
double frequencyOf(const std::string& name, const Source& place) {
    // The position in this string is the number of semitones above C: D is 2, F is 5 and A is 9. A
    // dot would be found too, which is why the check below also asks for a capital.
    const std::size_t letter = std::string_view("C.D.EF.G.A.B").find(name[0]);
    const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
    if (!std::isupper(name[0]) || letter == name.npos || !std::isdigit(name.back()) ||
        name.size() != (accidental ? 3u : 2u))
        place.fail("\"" + name + "\" is not a note");
    // Counted from A4: "C4" is -9 semitones, and "Bb2" is -24 + 11 - 1 - 9 = -23, about 116.5
    // Hertz.
    return 440 * intervalOf((name.back() - '4') * 12 + static_cast<int>(letter) + accidental - 9);
}

bool isDrumBeat(const std::string& step) {
    return step == "x" || step == "o";
}

std::vector<double> frequenciesOf(const std::string& step, double shift, const Source& place) {
    // A frequency of 1 leaves the pitch to the instrument's layers, so a track's shift does not
    // touch drums.
    if (isDrumBeat(step)) return {1};
    if (step == "." || step == "-") return {};
    std::vector<double> chord;
    std::istringstream names(step);
    for (std::string name; std::getline(names, name, '+');)
        chord.push_back(frequencyOf(name, place) * intervalOf(shift));
    return chord;
}

/// The first and last bar, counted from 1.
std::pair<int, int> readBars(const Source& bars) {
    const auto ends = bars.items();
    if (ends.size() != 2 || ends[0].integer() < 1 || ends[1].integer() < ends[0].integer())
        bars.fail("expected a first and a last bar");
    return {ends[0].integer(), ends[1].integer()};
}

}  // namespace

Signal playTrack(const Source& track, const Instruments& instruments, double beat) {
    constexpr float softBeat = 0.45f;
    const auto instrument = instruments.find(track.at("instrument").text());
    if (instrument == instruments.end()) track.at("instrument").fail("there is no such instrument");
    const std::vector<std::string> steps = readSteps(track.at("notes"));
    const std::vector<double> shifts = track["shift"] ? track["shift"].numbers() : std::vector{0.0};
    const int perBar = track["steps"].integer(16);
    if (perBar < 1 || shifts.empty()) track.fail("needs at least one step a bar, and one shift");
    const double stepLength = beat * beatsPerBar / perBar, swing = track["swing"].number(0);
    const auto [firstBar, lastBar] = track["bars"] ? readBars(track["bars"]) : std::pair(1, 0);
    // Both ends count: bars 5 to 8 at 16 steps a bar make 64 steps.
    const std::size_t count = track["bars"] ? (lastBar - firstBar + 1) * perBar : steps.size();

    // Notes of the same frequency and length are synthesised once and mixed in again wherever they
    // recur.
    std::map<Note, Signal> played;
    Signal whole;
    for (std::size_t at = 0; at < count; ++at) {
        const std::string& step = steps[at % steps.size()];
        // Each "-" lengthens the step before it, even across the point where the list repeats, but
        // not past the end of the track.
        std::size_t held = 1;
        while (at + held < count && steps[(at + held) % steps.size()] == "-") ++held;
        // Every second step comes late by `swing`, a share of a step: 0.2 of a step of 0.125
        // seconds is 25 milliseconds.
        const double start = (static_cast<double>((firstBar - 1) * perBar + at) + (at % 2 ? swing : 0)) * stepLength;
        // The shifts change with each bar and start over when they run out, counted from the
        // track's own first bar.
        for (const double frequency : frequenciesOf(step, shifts[at / perBar % shifts.size()], track.at("notes"))) {
            const auto [note, isNew] = played.try_emplace({frequency, static_cast<double>(held) * stepLength});
            if (isNew) note->second = playLayers(instrument->second, note->first);
            mixInto(whole, note->second, samplesIn(start), step == "o" ? softBeat : 1);
        }
    }
    return whole;
}

}  // namespace ironlane::bake
