#pragma once

#include <memory>

#include "platform/render/material.h"

namespace ironlane {

enum class FogMode { None, Linear, Exponential, ExponentialSquared };

/// Whatever the fog hides wholly is not drawn.
struct Fog {
    bool enabled = true;
    FogMode mode = FogMode::Linear;
    Color color{0.78f, 0.88f, 0.97f, 1};  ///< Also the sky's colour at the horizon.
    float density = 0.01f;                ///< A metre, for the exponential modes.
    float start = 55;                     ///< Metres at which linear fog begins.
    float end = 210;                      ///< Metres at which it hides everything.

    bool operator==(const Fog&) const = default;
};

/// The light that comes from all around.
struct Ambient {
    Color overall = Colors::grey;  ///< Scales the three others; mid grey leaves them as they are.
    Color sky{0.60f, 0.65f, 0.76f, 1};
    Color equator{0.57f, 0.58f, 0.67f, 1};
    Color ground{0.38f, 0.35f, 0.40f, 1};

    bool operator==(const Ambient&) const = default;
};

/// Shadows here are soft patches and a baked map, which heed `quality` and `distance`; the rest is only kept.
struct ShadowSettings {
    enum class Quality { Disabled, HardOnly, All };
    enum class Resolution { Low, Medium, High, VeryHigh };
    enum class Projection { CloseFit, StableFit };
    enum class MaskMode { Mask, DistanceMask };

    Quality quality = Quality::All;
    float distance = 120;  ///< Metres from the camera up to which contact shadows show.
    Resolution resolution = Resolution::Medium;
    Projection projection = Projection::StableFit;
    MaskMode maskMode = MaskMode::Mask;
    int cascades = 1;
    float cascade2Split = 1 / 3.0f;
    Vector3 cascade4Split{0.07f, 0.2f, 0.47f};
    float nearPlaneOffset = 3;

    bool operator==(const ShadowSettings&) const = default;
};

struct RenderSettings {
    Fog fog;
    Ambient ambient;
    ShadowSettings shadows;
    std::shared_ptr<Material> skybox;
};

RenderSettings& renderSettings();

}  // namespace ironlane
