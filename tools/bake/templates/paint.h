#pragma once

#include <array>

#include "bake/templates/value.h"
#include "platform/math/color.h"

namespace ironlane::bake {

/// How one spot of a surface looks.
struct Finish {
    Color color = Colors::white;
    float gloss = 0;  ///< 0..1: the strength of highlight and rim.
    float glow = 0;   ///< 0..1: how far it ignores the light.
};

Finish blend(const Finish& from, const Finish& to, float factor);

/// One finish, or a pattern of two.
struct Paint {
    enum class Pattern { Plain, Stripes, Checker, Fade };

    Pattern pattern = Pattern::Plain;
    std::array<Finish, 2> finishes;
    float width = 1;  ///< Of a stripe or square, in metres.
    Vector3 along;    ///< The direction in which stripes alternate or a fade runs.
};

Paint readPaint(const Value& written);

}  // namespace ironlane::bake
