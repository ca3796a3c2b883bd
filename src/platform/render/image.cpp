/*
 * Loads, saves and edits images stored as tightly packed rows of four bytes a pixel. SDL surfaces
 * serve only as go-betweens for PNG files, and both ways of loading end in the same conversion.
 */
#include "platform/render/image.h"

#include <memory>

#include <GLES3/gl3.h>
#include <SDL_image.h>

namespace ironlane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// The byte at which a pixel starts: with a width of 10, (3, 2) is at (20 + 3) * 4 = 92. Nothing is
// checked, so callers must stay inside the image. Widening first keeps large products from
// overflowing an int.
std::ptrdiff_t offsetOf(const Image& image, int x, int y) {
    return (std::ptrdiff_t(y) * image.width + x) * 4;
}

std::optional<Image> fromSurface(const Surface& stored) {
    // A failed load arrives as null and passes through as an empty result.
    const Surface rgba(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        // Copied row by row because a surface's rows may be padded beyond width * 4.
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch, image.width * 4,
                    image.pixels.begin() + offsetOf(image, 0, y));
    }
    return image;
}

}  // namespace

std::optional<Image> Image::load(const std::string& file) {
    return fromSurface(Surface(IMG_Load(file.c_str())));
}

std::optional<Image> Image::decode(std::string_view bytes) {
    // The final 1 makes SDL close its stream over the bytes, also on failure.
    return fromSurface(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

Image Image::readFramebuffer(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL delivers the bottom row first.
    image.flipRows();
    return image;
}

bool Image::savePng(const std::string& file) const {
    // The surface borrows the pixels without copying; the cast is needed because SDL takes a
    // mutable pointer.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Color Image::at(int x, int y) const {
    const auto pixel = pixels.begin() + offsetOf(*this, x, y);
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

void Image::set(int x, int y, Color color) {
    const auto pixel = pixels.begin() + offsetOf(*this, x, y);
    for (int channel = 0; channel < 4; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(clamp01(color[channel]) * 255 + 0.5f);
}

void Image::paste(int x, int y, const Image& source) {
    for (int row = 0; row < source.height; ++row) {
        std::copy_n(source.pixels.begin() + offsetOf(source, 0, row), source.width * 4,
                    pixels.begin() + offsetOf(*this, x, y + row));
    }
}

void Image::flipRows() {
    const auto row = [this](int y) { return pixels.begin() + offsetOf(*this, 0, y); };
    // The middle row of an odd height stays in place.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

void Image::premultiplyAlpha() {
    // Adding 127 rounds to the nearest step: 200 at alpha 128 becomes 100.
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += 4) {
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
}

void Image::unpremultiplyAlpha() {
    // Clear pixels are skipped, as they would divide by zero, and colours above their alpha are
    // capped at 255. The round trip is lossy: 200 at alpha 128 comes back as 199.
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += 4) {
        for (int channel = 0; pixel[3] != 0 && channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(std::min(pixel[channel] * 255 / pixel[3], 255));
    }
}

}  // namespace ironlane
