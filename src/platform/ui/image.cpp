/*
 * Shows an asset or a texture, whichever was set last, since setting one drops the other. Painting
 * mirrors the painter if asked, fits the natural size into the widget and hands the result to the
 * painter.
 */
#include "platform/ui/image.h"

#include "platform/device/log.h"
#include "platform/render/texture.h"
#include "platform/ui/image_assets.h"
#include "platform/ui/painter.h"

namespace ironlane::ui {

void Image::setIcon(const std::string& url) {
    external.reset();
    asset = url.empty() ? nullptr : findImage(url);
    if (!asset && !url.empty()) Log::error("unknown UI image: {}", url);
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    asset = nullptr;
    external = std::move(texture);
}

Vector2 Image::naturalSize() const {
    if (external) return Vector2(external->width(), external->height());
    return asset ? asset->size : Vector2();
}

bool Image::isNineSlice() const {
    return asset && asset->isNineSlice();
}

bool Image::coversItsRect() const {
    // Contain can leave bars and a partial fill leaves a gap, so neither counts as covering; nor
    // does a texture.
    return asset && !external && (isNineSlice() || fit == Fit::Stretch) && fillAmount() >= 1 && asset->isOpaque();
}

void Image::paint(Painter& painter) {
    const Vector2 natural = naturalSize();
    Rect rect = paintedRect();
    if (natural.x <= 0 || natural.y <= 0 || rect.width <= 0 || rect.height <= 0) return;
    // Maps x to width - x, so the picture turns about the widget's middle.
    if (flipX) painter.transform({{-1, 0}, {0, 1}, {width(), 0}});
    if (flipY) painter.transform({{1, 0}, {0, -1}, {0, height()}});
    if (fit != Fit::Stretch && !isNineSlice()) {
        // A picture that keeps its proportions is cut, not squeezed.
        if (fit == Fit::Cover || fillAmount() < 1) painter.clip(outlineOf(rect));
        // A 100 by 50 picture in a 200 by 200 widget has ratios 2 and 4: Contain draws 200 by 100
        // from y 50, Cover 400 by 200 from x -100.
        const Vector2 ratio = size() / natural;
        const Vector2 fitted = natural * (fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
        rect = {(width() - fitted.x) / 2, (height() - fitted.y) / 2, fitted.x, fitted.y};
    }
    external ? painter.drawTexture(external, rect) : painter.drawImage(*asset, rect);
}

}  // namespace ironlane::ui
