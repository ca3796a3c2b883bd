#pragma once

#include <optional>
#include <string_view>

#include "platform/math/vector.h"

namespace ironlane {

/// Red, green, blue and alpha, each 0..1, as they show on screen.
using Color = Vector4;

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace Colors

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

}  // namespace ironlane
