#pragma once

#include "platform/render/shader_program.h"

/// Light, fog and bend are worked out for each vertex, which leaves most pixels nothing to do but store a colour.
namespace ironlane::SceneShaders {

/// What a surface needs beyond its vertex colours.
struct Features {
    bool textured = false;
    bool reflective = false;
    bool shadowMapped = false;

    auto operator<=>(const Features&) const = default;
};

ShaderProgram& surface(Features features);
ShaderProgram& sky();

}  // namespace ironlane::SceneShaders
