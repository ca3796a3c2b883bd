#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/render/texture.h"

namespace ironlane {

/// The small pictures of particles and shadows. They share one texture, so that they can share one draw.
enum class Sprite { Glow, Puff, Smoke, Spark, Star, Ring, Flame, Square, Burst, Arrow, Disc, Shadow };

/// White pictures painted from formulas, for materials to tint.
namespace Patterns {

std::shared_ptr<const Texture> spriteSheet();
/// Where the sprite lies on the sheet, in texture coordinates.
Rect placeOf(Sprite sprite);

/// One tile of "Patterns/chevrons", "Patterns/stripes", "Patterns/checker", "Patterns/tread" or "Patterns/beam".
std::optional<Image> paint(std::string_view path);

}  // namespace Patterns
}  // namespace ironlane
