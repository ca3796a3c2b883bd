#pragma once

#include <array>
#include <string>

#include "bake/sounds/signal.h"

namespace ironlane::bake {

/// A stereo sound while it is being put together.
class Mix {
public:
    /// `pan` runs from -1 (left) to 1 (right), and `room` is the share that reverberates.
    void add(const Signal& part, double gain, double pan, double room);
    /// Repeats of `part`, `delay` seconds apart, that fade as they go from side to side.
    void addEchoes(const Signal& part, double gain, double delay);

    /// Ends the sound where it has died away.
    void finishOnce();
    /// Lays all that rings on past `seconds` over the start, so that the loop has no seam.
    void finishLoop(double seconds);

    /// A 16-bit file with the plain 44-byte header, scaled to `level` times just below full scale. Empty when all is
    /// silence.
    std::string toWave(float level) const;

private:
    void reverberate();
    float peak() const;

    std::array<Signal, 2> channels;
    Signal roomSend;
};

}  // namespace ironlane::bake
