#pragma once

#include "bake/common/step.h"

namespace ironlane::bake {

inline constexpr float shadowMapWidth = 64;  ///< Metres across the road.

/// The PNG of the shadows that one round of a theme's blocks casts on the ground. The templates must be baked already.
std::string castShadows(const Source& theme, const Step& step);

}  // namespace ironlane::bake
