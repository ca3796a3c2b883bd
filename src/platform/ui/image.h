#pragma once

#include "platform/ui/widget.h"

namespace ironlane {
class Texture;
}

namespace ironlane::ui {

struct ImageAsset;

/// How a picture of other proportions goes into its widget.
enum class Fit { Contain, Cover, Stretch };

/// A picture from the assets, nine-sliced when it has insets, or a texture.
class Image final : public Widget {
public:
    Fit fit = Fit::Contain;
    bool flipX = false;
    bool flipY = false;

    /// An image's URL or bare name; empty shows nothing. An unknown one is logged as an error.
    void setIcon(const std::string& url) override;
    /// Shows a texture instead, such as one that a camera draws into.
    void setTexture(std::shared_ptr<Texture> texture);
    Vector2 naturalSize() const;
    bool isNineSlice() const;
    /// A nine-slice or stretched picture with no see-through pixels, shown whole.
    bool coversItsRect() const override;

private:
    void paint(Painter& painter) override;
    bool showsSomething() const override { return asset || external; }

    const ImageAsset* asset = nullptr;  ///< Lives as long as the game.
    std::shared_ptr<Texture> external;
};

}  // namespace ironlane::ui
