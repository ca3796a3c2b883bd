/*
 * Loads images by name when they are first asked for and keeps them, misses included, in one
 * shared library. The size is read from the PNG header without decoding; the pixels are decoded
 * only to find out whether the image is opaque.
 */
#include "platform/ui/image_assets.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/render/image.h"
#include "platform/scene/globals.h"

namespace ironlane::ui {
namespace {

constexpr std::size_t pngWidthAt = 16, pngHeightAt = 20, pngHeaderSize = 24;

struct Library {
    // A missing file counts as an empty object, and a damaged one gives a discarded value instead
    // of an exception; neither contains a name.
    nlohmann::json slices = nlohmann::json::parse(Assets::read("images/slices.json").value_or("{}"), nullptr, false);
    // Map entries stay where they are as others are added, so the pointers from findImage remain
    // valid.
    std::map<std::string, std::optional<ImageAsset>, std::less<>> images;
};

float bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Without the cast, a byte above 127 could be negative and would set all the higher bits. The
    // bytes 0, 0, 1, 44 give 300.
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return static_cast<float>(value);
}

std::optional<ImageAsset> load(const std::string& name, const nlohmann::json& slices) {
    auto png = Assets::read("images/" + name + ".png");
    if (!png || png->size() < pngHeaderSize) return {};
    const Vector2 size(bigEndianAt(*png, pngWidthAt), bigEndianAt(*png, pngHeightAt));
    ImageAsset image{name, std::move(*png), size};
    if (slices.contains(name)) {
        for (int side = 0; side < 4; ++side) image.insets[side] = slices[name].at(side);
    }
    return image;
}

}  // namespace

bool ImageAsset::isOpaque() const {
    if (!opaque) {
        const std::optional<Image> picture = Image::decode(png);
        opaque = picture.has_value();
        // Stops at the first alpha below 255. A picture that can't be decoded counts as not
        // opaque.
        for (std::size_t alpha = 3; *opaque && alpha < picture->pixels.size(); alpha += 4)
            opaque = picture->pixels[alpha] == 255;
    }
    return *opaque;
}

const ImageAsset* findImage(std::string_view url) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string_view name = url.substr(url.rfind('/') + 1);
    Library& library = global<Library>();
    auto found = library.images.find(name);
    if (found == library.images.end())
        found = library.images.emplace(name, load(std::string(name), library.slices)).first;
    return found->second ? &*found->second : nullptr;
}

}  // namespace ironlane::ui
