/*
 * Draws widgets by turning each call into textured polygons and handing them to the batch. Images,
 * rounded shapes and text are first painted with cairo into atlas sprites, under a key that holds
 * the painted size, and drawPatch lays such a sprite over a rectangle in up to nine pieces. Each
 * corner passes through vertex, which applies the current transform and tint, and each polygon
 * through emit, which cuts it by the current clips. A dry run takes the same path but stops at
 * emit, so only the atlas fills. Transform, tint and clips are shared by all calls until a Scope
 * puts them back.
 */
#include "platform/ui/painter.h"

#include <cstring>
#include <utility>

#include <cairo.h>
#include <fmt/core.h>

#include "platform/device/device.h"
#include "platform/render/scene_drawing.h"
#include "platform/ui/atlas.h"
#include "platform/ui/batch.h"
#include "platform/ui/image_assets.h"
#include "platform/ui/shaped_text.h"
#include "platform/ui/widget.h"

namespace ironlane::ui {
namespace {

constexpr float modelDepthRange = 40000;  ///< UI units before and behind the screen in which models are drawn.
constexpr float tallestText = 8000;       ///< Pixels; a longer text is painted smaller and stretched.

Vector2 screenPixels() {
    return Vector2(device().screenWidth, device().screenHeight);
}

int wholePixels(float length) {
    return std::max(1, static_cast<int>(std::ceil(length)));
}

// Cairo calls this again and again for the next part of the PNG. The view behind `source` shrinks
// with each call and so remembers the position. A request for more than is left fails and takes
// nothing.
cairo_status_t readBytes(void* source, unsigned char* bytes, unsigned count) {
    auto& rest = *static_cast<std::string_view*>(source);
    if (rest.size() < count) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(bytes, rest.data(), count);
    rest.remove_prefix(count);
    return CAIRO_STATUS_SUCCESS;
}

void paintImage(cairo_t* canvas, const ImageAsset& image, Vector2 scale) {
    std::string_view bytes = image.png;
    cairo_surface_t* picture = cairo_image_surface_create_from_png_stream(readBytes, &bytes);
    cairo_scale(canvas, scale.x, scale.y);
    cairo_set_source_surface(canvas, picture, 0, 0);
    // Scaling samples a little beyond the picture's edge. Padding repeats the edge pixels there;
    // without it the border would fade into transparency.
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
    cairo_paint(canvas);
    // The canvas's source holds its own reference to the surface, so this gives up only ours.
    cairo_surface_destroy(picture);
}

void addRoundedSquare(cairo_t* canvas, double start, double end, double radius) {
    // Without a new sub-path, cairo would join the first arc to the end of the shape before it
    // with a straight line.
    cairo_new_sub_path(canvas);
    cairo_arc(canvas, end - radius, end - radius, radius, 0, pi / 2);
    cairo_arc(canvas, start + radius, end - radius, radius, pi / 2, pi);
    cairo_arc(canvas, start + radius, start + radius, radius, pi, pi * 3 / 2);
    cairo_arc(canvas, end - radius, start + radius, radius, pi * 3 / 2, 2 * pi);
    cairo_close_path(canvas);
}

void paintRounded(cairo_t* canvas, int side, double radius, double ring) {
    cairo_set_source_rgb(canvas, 1, 1, 1);
    // Square corners are solid out to the padding, so that neighbouring shapes meet without a seam.
    const double outset = radius > 0 ? 0 : 1;
    addRoundedSquare(canvas, -outset, side + outset, radius);
    if (ring > 0) addRoundedSquare(canvas, ring, side - ring, std::max(0.0, radius - ring));
    // Both outlines run the same way round, so the default winding rule would fill the inner one
    // too. Even-odd leaves it as a hole.
    cairo_set_fill_rule(canvas, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(canvas);
}

}  // namespace

// Clips are only appended while a scope lives, so cutting the list back to its old length removes
// just the newer ones. Nested scopes must therefore end in reverse order.
Painter::Scope::~Scope() {
    painter.state = state;
    painter.clips.erase(painter.clips.begin() + static_cast<std::ptrdiff_t>(clipCount), painter.clips.end());
}

Painter::Painter()
    : batch(std::make_unique<Batch>()), atlas(std::make_unique<Atlas>([this] {
          // Polygons the batch still holds point at places in the atlas, so they are drawn before
          // those places can be given to other sprites.
          batch->drawKept();
          ++atlasWipes;
      })) {}

Painter::~Painter() = default;

void Painter::drawRoot(Widget& root, float pixelScale, glm::ivec2 hiddenRows) {
    batch->hideRows(hiddenRows);
    scale = pixelScale;
    state = {{{scale, 0}, {0, scale}}};
    root.draw(*this);
    drawingPostponed = true;
    // The list is emptied before the walk, and postpone adds nothing while `drawingPostponed` is
    // set, so each kept widget now draws itself. The saved state brings back its transform and
    // tint, but not the clips that were in force when it was postponed.
    for (const auto& [widget, itsState] : std::exchange(postponed, {})) {
        state = itsState;
        widget->draw(*this);
    }
    drawingPostponed = false;
    batch->flush();
    batch->hideRows({});
}

void Painter::beginFrame() {
    batch->beginFrame();
}

void Painter::endFrame(glm::ivec2 stillRows) {
    // The running count of wipes goes along, so that the batch can tell when the atlas has been
    // wiped since an earlier frame.
    batch->endFrame(stillRows, atlasWipes);
}

glm::ivec2 Painter::rowsLeftAsTheyWere() const {
    return batch->copiedRows();
}

// Walks the root just as drawRoot does for real, so it asks the atlas for the same sprites under
// the same keys. That holds only while both use the same pixel scale, since the sizes in the keys
// depend on it.
bool Painter::prepare(Widget& root, float pixelScale, std::chrono::milliseconds budget) {
    dry = true;
    atlas->stopPaintingAt(std::chrono::steady_clock::now() + budget);
    drawRoot(root, pixelScale);
    const bool whole = !atlas->leftOut();
    atlas->stopPaintingAt({});
    dry = false;
    return whole;
}

bool Painter::postpone(Widget& widget) {
    // Only the pointer is kept, so the widget must live until drawRoot reaches it.
    if (!drawingPostponed) postponed.emplace_back(&widget, state);
    return !drawingPostponed;
}

// Tints multiply, so alpha 0.5 within alpha 0.5 shows at 0.25. Grey can only be switched on here;
// the end of a scope takes it off.
void Painter::tint(Color color, bool grey) {
    state.color *= color;
    state.grey |= grey;
}

// The outline is turned into pixels at once, so later transforms don't move it and emit can
// compare it with vertices that are in pixels too.
void Painter::clip(Outline outline, bool keepOutside) {
    std::ranges::transform(outline, outline.begin(), state.toPixels);
    clips.emplace_back(outline, keepOutside);
}

void Painter::drawImage(const ImageAsset& image, Rect rect) {
    // A nine-slice image whose ends don't fit keeps their shape by shrinking them.
    const Vector2 ends = Vector2(image.insets.x + image.insets.z, image.insets.y + image.insets.w);
    // For a nine-slice image this is how often its two ends fit into the rectangle: ends of 40 in
    // a width of 20 give 0.5, and both are halved. The lower bound of 1 avoids dividing by zero
    // when there are no ends.
    const Vector2 room = Vector2(rect.width, rect.height) / (image.isNineSlice() ? max(ends, 1.0f) : image.size);
    const float shrink = std::min(1.0f, image.isNineSlice() ? std::min(room.x, room.y) : 1);

    // Painted at about the size it shows at, in steps, so that a few sizes serve all uses.
    const float wanted = image.isNineSlice() ? 1 : std::max(room.x, room.y);
    // Sizes go up in thirds of a doubling: at scale 1, a wanted 0.3 is painted at 0.315. The 0.01
    // keeps a size that is barely over a step, such as 0.501, at 0.5. An image is not painted
    // larger than it is.
    const float detail = std::min(1.0f, scale * std::exp2(std::ceil(std::log2(wanted) * 3 - 0.01f) / 3));
    const int width = wholePixels(image.size.x * detail), height = wholePixels(image.size.y * detail);
    const Sprite& sprite =
        atlas->sprite(Atlas::Section::Pictures, fmt::format("{} {}", image.name, width), width, height,
                      [&](cairo_t* canvas) { paintImage(canvas, image, Vector2(width, height) / image.size); });
    drawPatch(sprite, {rect, image.insets * shrink, image.insets / Vector4(image.size, image.size)});
}

void Painter::drawTexture(const std::shared_ptr<Texture>& texture, Rect rect) {
    // A render texture is shown from v = 1 downwards, hence the negative height.
    const bool upsideDown = dynamic_cast<const RenderTexture*>(texture.get()) != nullptr;
    batch->markChanging(*texture);
    drawPatch({texture, upsideDown ? Rect{0, 1, 1, -1} : Rect{0, 0, 1, 1}}, {rect});
}

void Painter::drawRounded(Rect rect, float radius, float ring, Color top, Color bottom) {
    const float most = std::min(rect.width, rect.height) / 2;
    if (most <= 0) return;
    const int curve = static_cast<int>(std::lround(clamp(radius, 0, most) * scale));
    const float ringPixels = std::min(ring, most) * scale;
    // The sprite is two corners and two flat pixels wide, whatever the rectangle's size. Radius 8
    // and ring 1 at scale 2 give a curve of 16, a corner of 16 and a side of 34. The corner also
    // has room for the whole ring, so the middle piece of a ring is empty and can be left out.
    const int corner = std::max(curve, wholePixels(ringPixels) + 1), side = 2 * corner + 2;
    const Sprite& sprite =
        atlas->sprite(Atlas::Section::Pictures, fmt::format("#{} {}", curve, static_cast<int>(ringPixels * 4)), side,
                      side, [&](cairo_t* canvas) { paintRounded(canvas, side, curve, ringPixels); });
    if (curve == 0 && ring == 0) return drawPatch(sprite, {rect, {}, {}, top, bottom});
    // The cut lies half a pixel into the flat middle, so stretching the middle doesn't smear the
    // curve: 16.5 pixels are 8.25 units at scale 2.
    const float inset = std::min(most, (static_cast<float>(corner) + 0.5f) / scale);
    drawPatch(sprite, {rect, Vector4(inset), Vector4((corner + 0.5f) / side), top, bottom, ring > 0});
}

void Painter::drawText(const ShapedText& text) {
    // Ink 10000 units wide at scale 2 would need 20000 pixels; detail drops to 0.8, which gives
    // 8000, and the rectangle below stretches it back.
    const float detail = std::min(scale, tallestText / std::max(text.ink.width, text.ink.height));
    const int width = wholePixels(text.ink.width * detail), height = wholePixels(text.ink.height * detail);
    const auto paint = [&](cairo_t* canvas) {
        cairo_scale(canvas, detail, detail);
        cairo_translate(canvas, -text.ink.x, -text.ink.y);
        text.paint(canvas);
    };
    const Sprite& sprite = atlas->sprite(Atlas::Section::Texts, text.key + std::to_string(width), width, height, paint);

    // Text at rest lies exactly on the pixels, which keeps it sharp.
    Vector2 corner(text.ink.x, text.ink.y);
    // Only text that is neither turned nor resized is rounded. At scale 2 and no offset, x = 10.3
    // is pixel 20.6, goes to 21 and comes back as 10.5.
    if (state.toPixels.xAxis == Vector2(scale, 0) && state.toPixels.yAxis == Vector2(0, scale))
        corner = state.toPixels.undo(round(state.toPixels(corner)));
    drawPatch(sprite, {{corner.x, corner.y, width / detail, height / detail}});
}

void Painter::drawGlass(Rect rect, float radius) {
    Polygon pane;
    for (const Vector2& point : outlineOf(rect, radius)) {
        // Each corner samples the screen at the very place it covers, with v counted from the
        // bottom.
        const Vector2 onScreen = state.toPixels(point) / screenPixels();
        pane.push_back(vertex(point, {onScreen.x, 1 - onScreen.y}, Colors::white));
    }
    emit(batch->shrunkenScreen(), pane);
}

void Painter::drawModel(SceneObject& stage) {
    if (dry) return;
    // The model is drawn at once and not through the batch, so what was added before it must be
    // drawn first or it would end up in front.
    batch->drawKept();
    batch->drawnAside();
    // Read from right to left: move the stage's position to the origin, turn y downwards, go to
    // pixels, then to clip space, where pixel (0, 0) becomes (-1, 1) and the far corner (1, -1).
    const Affine toClip = Affine{{2 / screenPixels().x, 0}, {0, -2 / screenPixels().y}, {-1, 1}} * state.toPixels *
                          Affine{{1, 0}, {0, -1}} * Affine{.origin = -Vector2(stage.position())};
    drawSubtree(stage, Matrix4(Vector4(toClip.xAxis, 0, 0), Vector4(toClip.yAxis, 0, 0),
                               Vector4(0, 0, 1 / modelDepthRange, 0), Vector4(toClip.origin, 0, 1)));
}

void Painter::drawPatch(const Sprite& sprite, const Patch& patch) {
    const Rect& rect = patch.rect;
    const float xs[] = {0, patch.insets.x, rect.width - patch.insets.z, rect.width};
    const float ys[] = {0, patch.insets.y, rect.height - patch.insets.w, rect.height};
    const float us[] = {0, patch.uvInsets.x, 1 - patch.uvInsets.z, 1};
    const float vs[] = {0, patch.uvInsets.y, 1 - patch.uvInsets.w, 1};
    const auto at = [&](int column, int row) {
        const Vector2 uv(sprite.uv.x + us[column] * sprite.uv.width, sprite.uv.y + vs[row] * sprite.uv.height);
        // The gradient follows the height within the whole rectangle, so the inner cuts get their
        // share of it: 8 units down a height of 100 is 8% of the way to the bottom colour.
        return vertex({rect.x + xs[column], rect.y + ys[row]}, uv, mix(patch.top, patch.bottom, ys[row] / rect.height));
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Without insets only the middle piece has any size. Insets that meet or overlap drop
            // the middle in the same way.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            if (patch.hollow && row == 1 && column == 1) continue;
            quad = {at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)};
            emit(sprite.texture, quad);
        }
    }
}

Vertex Painter::vertex(Vector2 point, Vector2 uv, Color color) const {
    color *= state.color;
    // Colour is multiplied by alpha here: white at alpha 0.5 becomes 0.5 in all four parts.
    return {state.toPixels(point), uv, Color(Vector3(color) * color.a, color.a), state.grey ? 1.0f : 0.0f};
}

void Painter::emit(const std::shared_ptr<Texture>& texture, const Polygon& polygon) {
    if (dry) return;
    if (clips.empty()) return batch->add(texture, polygon);
    std::vector<Polygon> pieces{polygon};
    for (const Clip& each : clips) {
        // Each clip works on what the one before it left. A polygon may come out in several pieces
        // or vanish, in which case nothing is added.
        for (Polygon& piece : std::exchange(pieces, {})) each.cut(std::move(piece), pieces);
    }
    for (const Polygon& piece : pieces) batch->add(texture, piece);
}

}  // namespace ironlane::ui
