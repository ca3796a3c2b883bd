#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"

namespace ironlane {

/// Pixels in memory: red, green, blue and alpha bytes, row by row.
struct Image {
    Image() = default;
    /// A transparent image.
    Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height * 4) {}

    /// Reads a PNG file by its full path: top row first, straight alpha.
    static std::optional<Image> load(const std::string& file);
    /// The same from the bytes of such a file.
    static std::optional<Image> decode(std::string_view bytes);
    /// The bottom left of the framebuffer being read, top row first.
    static Image readFramebuffer(int width, int height);
    bool savePng(const std::string& file) const;

    Color at(int x, int y) const;
    void set(int x, int y, Color color);
    /// Copies `source`, which must fit, with its first pixel at (x, y).
    void paste(int x, int y, const Image& source);
    void flipRows();
    void premultiplyAlpha();
    void unpremultiplyAlpha();

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace ironlane
