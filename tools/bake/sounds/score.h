#pragma once

#include <map>

#include "bake/common/source.h"
#include "bake/sounds/signal.h"

namespace ironlane::bake {

/// Lists of layers, by name.
using Instruments = std::map<std::string, Source>;

inline constexpr int beatsPerBar = 4;

/// Plays one track of a score; `beat` is in seconds.
Signal playTrack(const Source& track, const Instruments& instruments, double beat);

}  // namespace ironlane::bake
