/*
 * Holds pictures in memory and copies them to the graphics driver when they are bound. `update`
 * changes only the memory and widens a range of stale rows. The next `bind` then uploads that
 * range, or the whole picture if there is no handle yet. This is why `bind` and `upload` are const
 * yet change the mutable handle and range.
 */
#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include "platform/device/files.h"
#include "platform/render/asset_cache.h"
#include "platform/render/patterns.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

std::shared_ptr<const Texture> readTexture(const std::string& path) {
    auto image = Patterns::paint(path);
    if (!image) {
        image = Image::load(Assets::fullPath(path + ".png"));
        if (!image) return nullptr;
        // Image files start with their top row, but v = 0 is to be the bottom. Patterns skip this
        // step.
        image->flipRows();
    }
    image->premultiplyAlpha();
    return std::make_shared<Texture>(std::move(*image), Texture::Sampling{.repeats = true, .mipmaps = true});
}

struct TextureCount {
    std::uint64_t made = 0;
};

}  // namespace

Texture::Texture(Image image, Sampling sampling)
    : number(++global<TextureCount>().made), image(std::move(image)), sampling(sampling) {}

// The size is set without pixels, so `sample` gives clear and `upload` reserves storage with
// undefined contents.
Texture::Texture(int width, int height) : number(++global<TextureCount>().made) {
    image.width = width;
    image.height = height;
}

std::shared_ptr<const Texture> Texture::load(const std::string& path) {
    return cachedAsset(path, readTexture);
}

Color Texture::sample(float u, float v) const {
    if (image.pixels.empty()) return Colors::clear;
    // Pixel centres lie at halves. At width 4, u = 0.5 gives 1.5, an even mix of pixels 1 and 2; u
    // = 0 gives -0.5, whose left neighbour -1 becomes 3 when repeating and 0 otherwise.
    const Vector2 place = Vector2(u, v) * Vector2(width(), height()) - 0.5f;
    const Vector2 corner = floor(place);
    const auto index = [this](float position, int size) {
        return sampling.repeats ? (toInt(position) % size + size) % size : clamp(toInt(position), 0, size - 1);
    };
    const auto alongRow = [&](float y) {
        const int row = index(y, height());
        return lerp(image.at(index(corner.x, width()), row), image.at(index(corner.x + 1, width()), row),
                    place.x - corner.x);
    };
    return lerp(alongRow(corner.y), alongRow(corner.y + 1), place.y - corner.y);
}

void Texture::update(int x, int y, const Image& part) {
    image.paste(x, y, part);
    // One range covers all changes since the last upload: rows 10 to 19 and then 40 to 49 send
    // rows 10 to 49. An end of 0 means that nothing is stale.
    firstStaleRow = endStaleRow > 0 ? std::min(firstStaleRow, y) : y;
    endStaleRow = std::max(endStaleRow, y + part.height);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (handle) glBindTexture(GL_TEXTURE_2D, handle.name());
    if (!handle || endStaleRow > 0) upload();
}

void Texture::upload() const {
    // Relies on `bind` having bound the existing texture. Whole rows are sent, so the source is
    // contiguous in memory.
    if (handle) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, width(), endStaleRow - firstStaleRow, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.pixels.data() + std::ptrdiff_t(firstStaleRow) * width() * 4);
    } else {
        glBindTexture(GL_TEXTURE_2D, handle.create(GpuHandle::Kind::Texture));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.empty() ? nullptr : image.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // The smaller levels don't follow changes to the full-size one, so they are rebuilt after
    // every upload.
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    endStaleRow = 0;
}

}  // namespace ironlane
