#pragma once

#include <vector>

#include "platform/render/patterns.h"

namespace ironlane {

class Fields;

/// What a particle system emits, as authored. A `Vector2` named as a range is the bounds of a random value.
struct ParticleStyle {
    enum class Facing {
        Camera,
        Motion,  ///< Stretched along its velocity.
        Flat,    ///< Across the emitter's direction.
        Tumble,  ///< Turning over like a scrap of paper.
    };

    void loadFields(const Fields& fields);

    float delay = 0;     ///< Seconds before the emission begins.
    float duration = 0;  ///< Seconds that it lasts.
    bool loop = false;   ///< It repeats until it is stopped.
    int burst = 0;       ///< Particles at the beginning of each emission.
    float rate = 0;      ///< Particles a second.

    Vector3 direction = Axis::up;
    Vector2 spread;  ///< Range of degrees off `direction`; 0 to 180 is a ball.
    Vector2 radius;  ///< Range of metres from the emitter, away from the axis of `direction`.
    Vector3 box;     ///< Size of the box around the emitter in which particles start.

    Vector2 life{1};  ///< Range of seconds.
    Vector2 speed;    ///< Range of metres a second.
    Vector3 drift;    ///< A steady velocity in the simulation space, on top of its own.
    Vector3 force;    ///< Acceleration in the simulation space.
    float drag = 0;   ///< Share of the speed lost each second.
    float spin = 0;   ///< Greatest turn in degrees a second; any but 0 also starts it at a random angle.

    Sprite sprite = Sprite::Glow;
    Facing facing = Facing::Camera;
    Vector2 size{1};    ///< Range of metres across.
    float stretch = 1;  ///< Length for each unit of width.
    float pull = 0;  ///< Metres that it is drawn nearer the eye, at the same apparent size, to show over what it is in.
    float glow = 0;  ///< 0 covers what is behind it, 1 adds to it.
    std::vector<float> sizes;    ///< Factors spread evenly over a particle's life.
    std::vector<Color> colors;   ///< Likewise.
    std::vector<Color> palette;  ///< Each particle is tinted by one of these.
};

}  // namespace ironlane
