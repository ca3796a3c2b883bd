/*
 * Synthesises each sound of the content files into a WAV file and registers its path. Instruments
 * are gathered from all files first, so a sound can use one from another file. synthesise adds
 * layers and tracks to one Mix, which must be finished, as a loop or a single run, before it
 * becomes a wave.
 */
#include "bake/common/step.h"
#include "bake/sounds/mix.h"
#include "bake/sounds/score.h"
#include "bake/sounds/voice.h"

namespace ironlane::bake {
namespace {

Instruments readInstruments(const std::vector<Source>& files) {
    Instruments instruments;
    for (const Source& file : files) {
        for (const auto& [name, layers] : file["instruments"].entries()) {
            // All files share one set of names, and emplace reports false when a name is taken.
            if (!instruments.emplace(name, layers).second) layers.fail("\"" + name + "\" is already defined");
        }
    }
    return instruments;
}

std::string synthesise(const Source& sound, const Instruments& instruments) {
    sound.allowKeys({"layers", "tracks", "tempo", "loop", "room", "level"});
    const double tempo = sound["tempo"].number(120), room = sound["room"].number(0);
    // An absent loop counts as 1 here and passes; the tempo is a divisor below.
    if (tempo <= 0 || sound["loop"].integer(1) < 1) sound.fail("the tempo and the loop must be above 0");
    const double level = sound["level"].number(1);
    if (level <= 0 || level > 1) sound.fail("the level must be above 0, and at most 1");
    // Seconds for each beat: a tempo of 120 gives 0.5.
    const double beat = 60 / tempo;
    Mix mix;
    mix.add(playLayers(sound["layers"], {}), 1, 0, room);
    for (const Source& track : sound["tracks"].items()) {
        track.allowKeys({"instrument", "notes", "steps", "bars", "shift", "swing", "gain", "pan", "room", "echo"});
        const Signal part = playTrack(track, instruments, beat);
        const double gain = track["gain"].number(1);
        // A track without its own `room` takes that of the sound.
        mix.add(part, gain, track["pan"].number(0), track["room"].number(room));
        // The echo is relative to the track's gain: 0.5 with an echo of 0.4 gives 0.2. At a tempo
        // of 120 the time passed is 0.375 seconds.
        if (track["echo"]) mix.addEchoes(part, gain * track["echo"].number(), beat * 0.75);
    }
    // A loop is given in bars, and is turned into seconds here.
    sound["loop"] ? mix.finishLoop(sound["loop"].integer() * beatsPerBar * beat) : mix.finishOnce();
    std::string wave = mix.toWave(static_cast<float>(level));
    if (wave.empty()) sound.fail("this sound is silent");
    return wave;
}

void bakeSounds(Step& step) {
    const std::vector<Source> files = step.sources("sounds");
    const Instruments instruments = readInstruments(files);
    for (const Source& file : files) {
        file.allowKeys({"instruments", "sounds"});
        for (const auto& [path, sound] : file["sounds"].entries()) {
            step.write(path + ".wav", synthesise(sound, instruments));
            step.catalogue.provide("sound", path);
        }
    }
}

}  // namespace
}  // namespace ironlane::bake

int main(int argc, char** argv) {
    return ironlane::bake::runStep(argc, argv, ironlane::bake::bakeSounds);
}
