/*
 * Packs painted sprites into horizontal shelves of one shared texture and hands out the area each
 * one occupies. A request first looks up its key, then paints with Cairo, then takes room on a
 * shelf, wiping its section when none is left. Sprites too large for a shelf get textures of their
 * own, but are forgotten in the same wipe.
 */
#include "platform/ui/atlas.h"

#include <cairo.h>

namespace ironlane::ui {
namespace {

constexpr int side = 2048;
constexpr int pictureRows = 1408;
constexpr int tallestSprite = 400;  ///< Anything larger gets a texture of its own.
constexpr int widestSprite = side / 2;
constexpr int mostOversizedPixels = 4 * side * side;
constexpr int shelfStep = 8;

// The border takes what is painted past the edges, so a 30 by 20 sprite yields a 32 by 22 image.
// `uvOf` leaves it out again.
ironlane::Image paintPadded(int width, int height, const Atlas::Paint& paint) {
    ironlane::Image image(width + 2, height + 2);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                   image.width, image.height, image.width * 4);
    cairo_t* canvas = cairo_create(surface);
    cairo_translate(canvas, 1, 1);
    paint(canvas);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    // Cairo puts blue first.
    for (std::size_t at = 0; at < image.pixels.size(); at += 4) std::swap(image.pixels[at], image.pixels[at + 2]);
    return image;
}

Rect uvOf(const Texture& texture, int x, int y, int width, int height) {
    const Vector2 texel = 1.0f / Vector2(texture.width(), texture.height());
    return {(x + 1) * texel.x, (y + 1) * texel.y, width * texel.x, height * texel.y};
}

}  // namespace

Atlas::Atlas(std::function<void()> flush)
    : flush(std::move(flush)),
      texture(std::make_shared<Texture>(ironlane::Image(side, side))), regions{{0, pictureRows}, {pictureRows, side}} {}

// The height is rounded up to the step, so 27 becomes 32, and shelves of 32 to 48 rows are tried
// first. No width is reserved: the caller advances `filled`. Opening another shelf may invalidate
// the returned pointer.
Atlas::Shelf* Atlas::Region::findRoom(int width, int height) {
    height = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.filled + width <= side) return &shelf;
    }
    const int free = shelves.empty() ? top : shelves.back().top + shelves.back().height;
    if (free + height <= bottom) return &shelves.emplace_back(Shelf{free, height});
    // Every size gets a shelf of its own, so the rows run out long before the pixels do: rather than start afresh,
    // put the sprite on any taller shelf that has room.
    for (Shelf& shelf : shelves) {
        if (shelf.height >= height && shelf.filled + width <= side) return &shelf;
    }
    return nullptr;
}

void Atlas::empty(Region& region) {
    // Queued triangles still refer to areas about to be repainted, so they are drawn first.
    // References returned earlier for this section dangle afterwards.
    flush();
    region = {region.top, region.bottom};
}

const Sprite& Atlas::sprite(Section section, const std::string& key, int width, int height, const Paint& paint) {
    Region& region = regions[static_cast<int>(section)];
    // The key alone decides, so it has to tell apart all that changes the look, size included.
    if (const auto known = region.sprites.find(key); known != region.sprites.end()) return known->second;
    // At least one is painted each time, so that painting by shares comes to an end.
    if (paintingDeadline && paintedSinceDeadline && std::chrono::steady_clock::now() >= *paintingDeadline) {
        leftOutSome = true;
        static const Sprite none;
        return none;
    }
    paintedSinceDeadline = true;

    ironlane::Image image = paintPadded(width, height, paint);
    if (image.width > widestSprite || image.height > tallestSprite) {
        if (region.oversizedPixels > mostOversizedPixels) empty(region);
        region.oversizedPixels += width * height;
        const auto own = std::make_shared<Texture>(std::move(image));
        return region.sprites[key] = {own, uvOf(*own, 0, 0, width, height)};
    }
    if (!region.findRoom(image.width, image.height)) empty(region);
    // Nothing was filled since the first search, so this one finds the same shelf; after a wipe it
    // opens a new one.
    Shelf& shelf = *region.findRoom(image.width, image.height);
    texture->update(shelf.filled, shelf.top, image);
    const Rect uv = uvOf(*texture, shelf.filled, shelf.top, width, height);
    shelf.filled += image.width;
    return region.sprites[key] = {texture, uv};
}

void Atlas::stopPaintingAt(std::optional<std::chrono::steady_clock::time_point> deadline) {
    paintingDeadline = deadline;
    // Both flags start over, so `leftOut` has to be read before the deadline is changed or
    // cleared.
    leftOutSome = paintedSinceDeadline = false;
}

}  // namespace ironlane::ui
