#pragma once

#include "bake/common/source.h"
#include "bake/sounds/signal.h"

namespace ironlane::bake {

/// What an instrument is asked to play.
struct Note {
    double frequency = 1;  ///< Hertz; 1 for a drum or an effect, whose layers give their own.
    double length = 0;     ///< Seconds for which it is held.

    auto operator<=>(const Note&) const = default;
};

/// Synthesises a list of layers, each an oscillator with its filters and envelope.
Signal playLayers(const Source& layers, Note note);

}  // namespace ironlane::bake
