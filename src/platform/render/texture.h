#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/gpu_handle.h"
#include "platform/render/image.h"

namespace ironlane {

/// A picture to draw with, in premultiplied alpha. It reaches the graphics driver only when it is first bound.
class Texture {
public:
    struct Sampling {
        bool repeats = false;  ///< Otherwise the edges are stretched.
        bool mipmaps = false;  ///< For pictures that are seen much smaller than they are.
    };

    /// The image's first row lies at v = 0.
    explicit Texture(Image image) : Texture(std::move(image), Sampling()) {}
    Texture(Image image, Sampling sampling);
    virtual ~Texture() = default;

    /// The shared, repeating texture of the asset `path` + ".png", with v = 0 at its bottom, or one of the
    /// "Patterns/..." (patterns.h). Null when there is none.
    static std::shared_ptr<const Texture> load(const std::string& path);

    /// Where it comes among the textures made so far. Unlike its address it is the same in every run, so that what is
    /// sorted by texture is drawn in the same order each time, and a picture of the same moment is the same picture.
    std::uint64_t serial() const { return number; }

    int width() const { return image.width; }
    int height() const { return image.height; }
    /// Bilinear, from the pixels in memory.
    Color sample(float u, float v) const;
    /// Replaces a part, as an atlas does when it grows. Only the changed rows are uploaded again.
    void update(int x, int y, const Image& part);

    /// Makes it the texture of that unit. The display must be open.
    void bind(int unit = 0) const;

protected:
    /// Without pixels in memory.
    Texture(int width, int height);

    mutable GpuHandle handle;

private:
    void upload() const;

    std::uint64_t number;
    Image image;
    Sampling sampling;
    mutable int firstStaleRow = 0;
    mutable int endStaleRow = 0;
};

}  // namespace ironlane
