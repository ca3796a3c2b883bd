#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

namespace ironlane::ui {

struct ImageAsset {
    std::string name;
    std::string png;
    Vector2 size;    ///< Pixels, which are UI units.
    Vector4 insets;  ///< Left, top, right and bottom of a nine-slice image.

    bool isNineSlice() const { return insets != Vector4(); }
    /// No pixel of it lets anything behind show through. Found out when first asked.
    bool isOpaque() const;

    mutable std::optional<bool> opaque;  ///< Once asked.
};

/// By URL or bare name; null when there is none. It lives as long as the game.
const ImageAsset* findImage(std::string_view url);

}  // namespace ironlane::ui
