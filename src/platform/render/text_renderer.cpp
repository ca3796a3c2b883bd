/*
 * Paints text with Pango and Cairo and draws it as one textured quad. `textureOf` keeps painted
 * texts in a cache that all text renderers share. `submit` hands the texture to the material when
 * the text changes, and takes the quad's size from `extent`, which looks the texture up as well
 * and so may paint it before anything is drawn.
 */
#include "platform/render/text_renderer.h"

#include <map>

#include <pango/pangocairo.h>

#include "platform/render/draw_list.h"
#include "platform/render/sprite_quad.h"
#include "platform/scene/fields.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

constexpr const char* font = "Play,Noto Sans Bold 64px";
constexpr int outline = 7;  ///< Pixels.
constexpr Color outlineColor{0.05f, 0.08f, 0.19f, 1};
constexpr std::size_t mostKeptTexts = 64;

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* resource) { release(resource); })>;

Image paintText(const std::string& text) {
    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
    const Owned<PangoFontDescription, pango_font_description_free> face(pango_font_description_from_string(font));
    pango_layout_set_font_description(layout.get(), face.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    PangoRectangle extent;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &extent);

    // The outline needs room on both sides: a text 100 pixels wide gives an image of 100 + 14 + 2
    // = 116, and the pen starts at x = 8.
    Image image(extent.width + 2 * outline + 2, extent.height + 2);
    // The surface draws straight into the image's pixels, so the image must stay in place until
    // the flush.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        image.pixels.data(), CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    cairo_move_to(pen.get(), outline + 1, 1);
    pango_cairo_layout_path(pen.get(), layout.get());
    // A stroke is centred on the letters' edges, so half of its 14 pixels falls outside. The white
    // fill comes afterwards and covers the inner half.
    cairo_set_line_width(pen.get(), 2 * outline);
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    // Cairo stores blue first.
    cairo_set_source_rgb(pen.get(), outlineColor.b, outlineColor.g, outlineColor.r);
    cairo_stroke_preserve(pen.get());
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    cairo_fill(pen.get());
    cairo_surface_flush(surface.get());
    // Cairo's first row is the top one, while a texture's first row lies at v = 0, the bottom of
    // the quad.
    image.flipRows();
    return image;
}

struct PaintedTexts {
    std::map<std::string, std::shared_ptr<const Texture>> byText;
};

std::shared_ptr<const Texture> textureOf(const std::string& text) {
    auto& painted = global<PaintedTexts>().byText;
    // Emptied before the reference below is taken, which clearing would leave dangling. Textures
    // that materials still hold survive through their shared pointers.
    if (painted.size() > mostKeptTexts) painted.clear();
    auto& texture = painted[text];
    if (!texture) texture = std::make_shared<Texture>(paintText(text), Texture::Sampling{.mipmaps = true});
    return texture;
}

}  // namespace

TextRenderer::TextRenderer() {
    useSeeThroughMaterial();
    material().bends = false;
}

void TextRenderer::loadFields(const Fields& fields) {
    Renderer::loadFields(fields);
    fields.read("text", text);
    fields.read("size", size);
    fields.read("facesCamera", facesCamera);
}

Vector2 TextRenderer::extent() const {
    if (text.empty()) return {};
    // The height is one `size` and the width follows the picture: 300 by 75 pixels at size 2 and
    // scale 1 cover 8 by 2 metres. `abs` keeps a negative scale from mirroring the text.
    const auto texture = textureOf(text);
    return Vector2(static_cast<float>(texture->width()) / static_cast<float>(texture->height()), 1) *
           abs(Vector2(object().worldScale())) * size;
}

void TextRenderer::submit(DrawList& list) {
    if (text.empty()) return;
    auto& texture = material().texture;
    if (text != paintedText || !texture) texture = textureOf(paintedText = text);

    const Vector3 centre = object().position();
    const Vector3 up = facesCamera ? list.view.up : object().up();
    Vector3 right = facesCamera ? list.view.right : object().right();
    // Seen from behind, the text would read backwards. With right = +x, up = +y and the eye at z =
    // 5 looking at a text at 0, the product is -5, so right becomes -x.
    if (dot(cross(right, up), centre - list.view.eye) < 0) right = -right;
    const Vector2 half = extent() / 2.0f;
    addSpriteQuad(quad.rebuild(), {.position = centre}, right * half.x, up * half.y, {0, 0, 1, 1});
    list.add(quad, material());
}

}  // namespace ironlane
