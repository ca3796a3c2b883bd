#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>

#include "platform/render/texture.h"

struct _cairo;

namespace ironlane::ui {

/// A picture that is ready to be drawn.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect uv;
};

/// One texture that pictures and texts are painted into as they are first needed. Each has a half of its own, which
/// starts afresh when it is full, so that running counters never push out the pictures.
class Atlas {
public:
    enum class Section { Pictures, Texts };
    /// Paints the sprite from (0, 0), and may go one pixel beyond each edge.
    using Paint = std::function<void(_cairo*)>;

    /// `flush` draws whatever still refers to sprites that are about to be overwritten.
    explicit Atlas(std::function<void()> flush);

    const Sprite& sprite(Section section, const std::string& key, int width, int height, const Paint& paint);
    /// From that time on, a sprite that is not painted yet comes back empty and is counted as left out, until the
    /// deadline is cleared; but the first is always painted.
    void stopPaintingAt(std::optional<std::chrono::steady_clock::time_point> deadline);
    bool leftOut() const { return leftOutSome; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    struct Region {
        int top = 0;
        int bottom = 0;
        std::vector<Shelf> shelves;
        std::unordered_map<std::string, Sprite> sprites;
        int oversizedPixels = 0;  ///< In the sprites that have a texture of their own.

        Shelf* findRoom(int width, int height);
    };

    void empty(Region& region);

    std::function<void()> flush;
    std::shared_ptr<Texture> texture;
    Region regions[2];
    std::optional<std::chrono::steady_clock::time_point> paintingDeadline;
    bool leftOutSome = false;
    bool paintedSinceDeadline = false;
};

}  // namespace ironlane::ui
