/*
 * Photographs templates and saves the pictures as outlined icons. Each group in icons.yaml has one
 * view and at most one backdrop, which serve all its icons. A picture goes from photograph()
 * through outlined() to a PNG file, and only then is its name given to the catalogue. The studio
 * must be open before the first group and the globals are reset after the last.
 */
#include "bake/common/step.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/render/contact_shadow.h"
#include "platform/scene/globals.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/templates.h"
#include "view/portrait.h"

namespace ironlane::bake {
namespace {

constexpr Vector3 outlineColor{0.07f, 0.1f, 0.24f};
constexpr int outlineWidth = 4;  ///< Pixels.

Color over(Color top, Color bottom) {
    const float below = bottom.a * (1 - top.a), alpha = top.a + below;
    return alpha > 0 ? Color((Vector3(top) * top.a + Vector3(bottom) * below) / alpha, alpha) : Colors::clear;
}

/// How much of the pixel lies within the outline's reach of the picture.
float outlineCover(const Image& picture, int x, int y) {
    float cover = 0;
    for (int row = std::max(y - outlineWidth, 0); row <= std::min(y + outlineWidth, picture.height - 1); ++row) {
        for (int column = std::max(x - outlineWidth, 0); column <= std::min(x + outlineWidth, picture.width - 1);
             ++column) {
            const int alpha = picture.pixels[(std::size_t(row) * picture.width + column) * 4 + 3];
            // Without this, a clear pixel would draw an outline around itself.
            if (alpha == 0) continue;
            // An opaque pixel 4 away gives 4 - 4 + 1 = 1, and one that is 4 across and 2 down
            // gives about 0.53, which softens the edge. At a distance of 5 nothing is left, so the
            // square searched is large enough.
            cover =
                std::max(cover, outlineWidth - length(Vector2(column - x, row - y)) + static_cast<float>(alpha) / 255);
            if (cover >= 1) return 1;
        }
    }
    return cover;
}

/// Gives the picture the dark outline of the drawn icons.
Image outlined(const Image& picture, Image backdrop) {
    // Only the backdrop is written, so the outline is always measured from the untouched picture.
    // The backdrop came by value and the caller's stays clean for the next icon.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            backdrop.set(x, y,
                         over(picture.at(x, y), over({outlineColor, outlineCover(picture, x, y)}, backdrop.at(x, y))));
    }
    return backdrop;
}

portrait::View readView(const Source& source) {
    source.allowKeys({"width", "height", "yaw", "pitch", "roll", "fill"});
    const auto real = [&](std::string_view key, double usual) { return static_cast<float>(source[key].number(usual)); };
    // The size has no default, unlike the angles and the fill.
    return {.width = source.at("width").integer(),
            .height = source.at("height").integer(),
            .yaw = real("yaw", 0),
            .pitch = real("pitch", 0),
            .roll = real("roll", 0),
            .fill = real("fill", 0.9)};
}

std::string imageFile(const std::string& name) {
    return Assets::fullPath("images/" + name + ".png");
}

Image readBackdrop(const Source& name, const portrait::View& view) {
    if (!name) return {view.width, view.height};
    const auto image = Image::load(imageFile(name.text()));
    // The sizes must be equal because outlined() pairs the pixels by position.
    if (!image || image->width != view.width || image->height != view.height)
        name.fail("there is no such picture of the view's size");
    return *image;
}

Image photograph(const std::string& path, const portrait::View& view) {
    const portrait::Sitting sitting({path});
    // Has to come before the picture is taken, or the shadows would be in it.
    for (ContactShadow* shadow : global<SceneGraph>().findAll<ContactShadow>()) shadow->setEnabled(false);
    return sitting.take(view, sitting.points());
}

void bakeGroup(Step& step, const Source& group) {
    group.allowKeys({"prefix", "view", "over", "icons"});
    const portrait::View view = readView(group.at("view"));
    const Image backdrop = readBackdrop(group["over"], view);
    for (const auto& [id, path] : group.at("icons").entries()) {
        step.catalogue.require("template", path.text(), path.where());
        // The requirement is already noted, so a template that doesn't exist gets no icon but is
        // still asked for.
        if (!Templates::exists(path.text())) continue;
        const std::string name = group.at("prefix").text() + id;
        if (!outlined(photograph(path.text(), view), backdrop).savePng(imageFile(name)))
            path.fail("the icon cannot be written");
        step.catalogue.provide("image", name);
    }
}

void bakeIcons(Step& step) {
    // The game's own components are unknown here, and a picture needs none of them.
    Log::setPrinting(false);
    // Set before the studio opens and before any group looks for templates or images.
    device().assetsDir = step.assetsDir;
    portrait::openStudio();
    for (const Source& group : Source::load(step.contentDir + "/icons.yaml").items()) bakeGroup(step, group);
    resetGlobals();
}

}  // namespace
}  // namespace ironlane::bake

int main(int argc, char** argv) {
    return ironlane::bake::runStep(argc, argv, ironlane::bake::bakeIcons);
}
