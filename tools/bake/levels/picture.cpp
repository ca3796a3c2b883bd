/*
 * Samples a colour function once at the centre of each pixel, packs the results into 32-bit words
 * and has cairo encode them as a PNG in memory.
 */
#include "bake/levels/picture.h"

#include <memory>
#include <vector>

#include <cairo.h>

namespace ironlane::bake {

std::string paintPng(int width, int height, const std::function<Vector3(float u, float v)>& colorAt) {
    std::vector<std::uint32_t> pixels;
    // Cairo's first row is the top one, so v starts high: with a height of 4 the first row has v =
    // 3.5 / 4 = 0.875.
    for (int row = height - 1; row >= 0; --row) {
        for (int column = 0; column < width; ++column) {
            const Vector3 color = colorAt((column + 0.5f) / width, (row + 0.5f) / height);
            // Clamping first keeps a channel from spilling into its neighbour's bits; adding 0.5
            // rounds, so 0.5 becomes 128.
            const auto byte = [](float channel) { return static_cast<std::uint32_t>(clamp01(channel) * 255 + 0.5f); };
            pixels.push_back(byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b));
        }
    }
    // The surface borrows the pixels, so the vector must outlive it and must not grow from here
    // on.
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, width,
                                            height, width * 4),
        cairo_surface_destroy);
    std::string png;
    const auto append = [](void* bytes, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    return png;
}

}  // namespace ironlane::bake
