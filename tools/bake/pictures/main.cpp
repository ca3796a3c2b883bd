/*
 * Renders the pictures of all SVG sheets to PNG with librsvg and cairo. bakePictures loads the
 * sheets, checks their ids together and joins their bodies into one library. That library goes
 * whole into a small document made for each picture, so a picture can use parts from another
 * sheet. A picture becomes desktop icons, a texture or an image, depending on its fields.
 */
#include <memory>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include "bake/common/step.h"
#include "bake/pictures/sheet.h"

namespace ironlane::bake {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A document that shows one picture. `library` is the content of all sheets, so that they share their ids.
Owned<RsvgHandle> openDocument(const std::string& library, const Picture& picture) {
    // The sheets' root tags are not part of the library, so only the namespace declared here
    // holds. `<use>` fits the symbol to the given size, so one picture can be drawn at several.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">{2}<use href="#{3}" width="{0}" height="{1}"/></svg>)",
        picture.width, picture.height, library, picture.name);
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) throw Error(fmt::format("{}: {}", picture.where, error->message));
    // g_object_unref takes an untyped pointer, so a lambda adapts it to the deleter's type.
    return {handle, [](RsvgHandle* owned) { g_object_unref(owned); }};
}

std::string renderPng(const std::string& library, const Picture& picture) {
    // A new ARGB32 surface is fully transparent, and stays so wherever the picture paints nothing.
    const Owned<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height),
                                         cairo_surface_destroy);
    const Owned<cairo_t> painter(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    g_autoptr(GError) error = nullptr;
    // The temporary document lives until the whole condition is evaluated, which covers the
    // render.
    if (!rsvg_handle_render_document(openDocument(library, picture).get(), painter.get(), &viewport, &error)) {
        throw Error(fmt::format("{}: {}", picture.where, error->message));
    }
    std::string png;
    // Cairo delivers the file in pieces, so each call appends to what came before.
    cairo_surface_write_to_png_stream(
        surface.get(),
        [](void* file, const unsigned char* bytes, unsigned count) {
            static_cast<std::string*>(file)->append(bytes, bytes + count);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    return png;
}

/// Desktops look the icon up by name in their shared theme, one file for each size.
void writeDesktopIcon(const Step& step, const std::string& library, Picture picture) {
    // The picture is a copy because its size is overwritten on each turn. Every size is drawn
    // afresh from the vector shapes; 48 goes to desktop/hicolor/48x48/apps.
    for (const int size : picture.iconSizes) {
        picture.width = picture.height = size;
        step.write(fmt::format("desktop/hicolor/{0}x{0}/apps/{1}.png", size, picture.name),
                   renderPng(library, picture));
    }
}

void bakePictures(Step& step) {
    std::vector<Sheet> sheets;
    for (const std::string& file : step.files("pictures", ".svg")) sheets.push_back(Sheet::load(file));
    // This needs all sheets loaded, and must pass before they are joined: in one document, an id
    // that is defined twice would be ambiguous.
    checkIds(sheets);

    std::string library;
    for (const Sheet& sheet : sheets) library += sheet.body;
    // Made an object at once, so that without any slices the file holds {} and not null.
    auto slices = nlohmann::json::object();
    for (const Sheet& sheet : sheets) {
        for (const Picture& picture : sheet.pictures) {
            // A picture with icon sizes is written as icons only: it gets no image, catalogue
            // entry or slice.
            if (!picture.iconSizes.empty()) {
                writeDesktopIcon(step, library, picture);
                continue;
            }
            const bool isTexture = !picture.texture.empty();
            // A texture brings its own path, while an image is filed under its id. The catalogue
            // gets either one without ".png".
            step.write((isTexture ? picture.texture : "images/" + picture.name) + ".png", renderPng(library, picture));
            step.catalogue.provide(isTexture ? "texture" : "image", isTexture ? picture.texture : picture.name);
            if (!picture.slice.empty()) slices[picture.name] = picture.slice;
        }
    }
    step.write("images/slices.json", slices.dump());
}

}  // namespace
}  // namespace ironlane::bake

int main(int argc, char** argv) {
    return ironlane::bake::runStep(argc, argv, ironlane::bake::bakePictures);
}
