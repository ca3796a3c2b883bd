/*
 * Paints small pictures from formulas instead of loading them. A formula maps a point of a square
 * to brightness and opacity, and paintCell() samples it at each pixel. Particle sprites are packed
 * into one sheet, so that different ones can share a texture, and placeOf() finds a sprite again
 * by the same grid arithmetic that placed it. Tiling patterns are painted singly, by name, at each
 * request.
 */
#include "platform/render/patterns.h"

#include "platform/scene/globals.h"

namespace ironlane::Patterns {
namespace {

constexpr int cellSize = 96;
constexpr int sheetColumns = 4;
constexpr int sheetRows = 3;

/// Brightness and opacity of a point; both of its coordinates run from -1 to 1.
using Formula = Vector2 (*)(Vector2 point);

/// Opacity at that distance inside a crisp outline.
float inside(float distance) {
    // A cell is 2 units or 96 pixels wide, so this ramp spans 2.5 / 96 = 0.026 units, or 1.25
    // pixels: enough to smooth the edge. Opacity is one half on the outline itself.
    return clamp01(distance * cellSize / 2.5f + 0.5f);
}

float soft(float from, float to, float value) {
    // The limits may be given in falling order: soft(0.95, 0.7, x) is 0 at 0.95 and 1 at 0.7.
    return glm::smoothstep(0.0f, 1.0f, inverseLerp(from, to, value));
}

/// How far the point is inside a cluster of balls.
float depthInPuff(Vector2 point) {
    constexpr Vector3 balls[]{{0, 0, 0.66f},         {0.44f, 0.24f, 0.44f}, {-0.06f, 0.5f, 0.42f},
                              {-0.5f, 0.16f, 0.42f}, {-0.3f, -0.44f, 0.4f}, {0.34f, -0.38f, 0.43f}};
    float depth = -1;
    // The greatest depth joins the balls into one shape; z is a ball's radius.
    for (const Vector3& ball : balls) depth = std::max(depth, ball.z - distance(point, Vector2(ball)));
    return depth;
}

Vector2 glow(Vector2 point) {
    const float left = clamp01(1 - length(point) / 0.97f);
    return {1, left * left * (2 - left)};
}

Vector2 puff(Vector2 point) {
    // The shifted second look at the cluster leaves a darker rim of 0.8 on the side of positive x
    // and negative y.
    return {lerp(0.8f, 1, soft(-0.02f, 0.04f, depthInPuff(point + Vector2(0.14f, -0.2f)))), inside(depthInPuff(point))};
}

Vector2 smoke(Vector2 point) {
    return {0.9f + 0.1f * point.y, soft(-0.02f, 0.4f, depthInPuff(point))};
}

Vector2 spark(Vector2 point) {
    return {1, soft(0.95f, 0.7f, std::abs(point.x) + point.y * point.y * 0.95f)};
}

Vector2 star(Vector2 point) {
    // The power below 1 bends the sides inwards: the points reach 0.92 along the axes, but the
    // diagonals only 0.29 in x and y.
    return {1, inside(0.95f - std::pow(std::abs(point.x), 0.6f) - std::pow(std::abs(point.y), 0.6f))};
}

Vector2 ring(Vector2 point) {
    return {1, inside(0.94f - length(point)) * std::pow(soft(0.5f, 0.9f, length(point)), 2.0f)};
}

Vector2 flame(Vector2 point) {
    // The half width is zero at both ends and greatest, about 0.92, a third of the way up.
    const float along = inverseLerp(-0.95f, 0.95f, point.y);
    return {1, soft(0, 0.3f, 2.4f * std::sqrt(along) * (1 - along) - std::abs(point.x))};
}

Vector2 square(Vector2 point) {
    return {1, inside(0.9f - std::max(std::abs(point.x), std::abs(point.y)))};
}

Vector2 burst(Vector2 point) {
    // Runs from -5 to 5 around the circle, with a ray at each whole number: ten rays, long and
    // short in turn. Both ends are odd, so the seam does not show. Halfway between rays the root
    // is 1 and the outline drops to 0.4.
    const float ray = std::atan2(point.y, point.x) / pi * 5;
    const float tip = toInt(std::round(ray)) % 2 == 0 ? 0.95f : 0.72f;
    return {1, inside((lerp(tip, 0.4f, std::sqrt(2 * std::abs(ray - std::round(ray)))) - length(point)) * 0.6f)};
}

Vector2 arrow(Vector2 point) {
    // The smaller of two depths intersects shapes and the larger joins them. 0.67 makes up for the
    // slanted sides, whose raw value grows faster than the distance.
    const float head = std::min((0.9f - point.y - std::abs(point.x) * 1.1f) * 0.67f, point.y + 0.05f);
    const float shaft = std::min({0.34f - std::abs(point.x), point.y + 0.9f, 0.3f - point.y});
    return {1, inside(std::max(head, shaft))};
}

Vector2 disc(Vector2 point) {
    return {1, inside(0.92f - length(point))};
}

Vector2 shadow(Vector2 point) {
    // The fourth powers under the roots give a square with well rounded corners rather than a
    // circle.
    return {1, soft(0.97f, 0.45f, std::sqrt(length(point * point)))};
}

/// In the order of `Sprite`.
constexpr Formula sprites[]{glow, puff, smoke, spark, star, ring, flame, square, burst, arrow, disc, shadow};

/// Opacity of bands that take up half of each unit of `place`.
float bands(float place) {
    // Opaque within a quarter of a whole number; the factor 2 turns units of place into those of
    // the point.
    return inside((std::abs(glm::fract(place) - 0.5f) - 0.25f) * 2);
}

// The bands go through whole periods across a cell's 2 units, one for p.y / 2 and three for p.y *
// 1.5, so that copies meet without a seam. Keep to that when changing a factor.
constexpr std::pair<std::string_view, Formula> tiles[]{
    {"Patterns/chevrons", [](Vector2 p) { return Vector2(1, bands(p.y / 2 + std::abs(p.x) * 0.6f)); }},
    {"Patterns/stripes", [](Vector2 p) { return Vector2(1, bands((p.x + p.y) / 2)); }},
    {"Patterns/checker", [](Vector2 p) { return Vector2(1, p.x * p.y > 0); }},
    {"Patterns/tread",
     [](Vector2 p) {
         return Vector2(1, soft(1, 0.7f, std::abs(p.x)) * (0.7f + 0.3f * bands(p.y * 1.5f + std::abs(p.x) * 0.5f)));
     }},
    {"Patterns/beam", [](Vector2 p) { return Vector2(1, soft(1, 0.1f, std::abs(p.x))); }}};

Image paintCell(Formula formula) {
    Image image(cellSize, cellSize);
    for (int y = 0; y < cellSize; ++y) {
        for (int x = 0; x < cellSize; ++x) {
            // Samples pixel centres, from -0.99 to 0.99, so that symmetric formulas give symmetric
            // pictures.
            const Vector2 value = formula((Vector2(x, y) + 0.5f) * (2.0f / cellSize) - 1.0f);
            image.set(x, y, {Vector3(value.x), value.y});
        }
    }
    return image;
}

struct SpriteSheet {
    SpriteSheet() {
        Image image(sheetColumns * cellSize, sheetRows * cellSize);
        for (int index = 0; const Formula formula : sprites) {
            // Fills rows of four: index 5 goes to column 1 of row 1, where placeOf() gives the
            // corner (0.25, 0.33). The grid's 12 cells are all taken, so another sprite needs
            // another row.
            image.paste(index % sheetColumns * cellSize, index / sheetColumns * cellSize, paintCell(formula));
            ++index;
        }
        // Done once for the finished sheet; the images from paint() keep their colour
        // unmultiplied.
        image.premultiplyAlpha();
        texture = std::make_shared<Texture>(std::move(image));
    }

    std::shared_ptr<const Texture> texture;
};

}  // namespace

std::shared_ptr<const Texture> spriteSheet() {
    return global<SpriteSheet>().texture;
}

Rect placeOf(Sprite sprite) {
    const int index = static_cast<int>(sprite);
    const Vector2 size(1.0f / sheetColumns, 1.0f / sheetRows);
    const Vector2 corner = Vector2(index % sheetColumns, index / sheetColumns) * size;
    return {corner.x, corner.y, size.x, size.y};
}

std::optional<Image> paint(std::string_view path) {
    for (const auto& [name, formula] : tiles) {
        if (name == path) return paintCell(formula);
    }
    return {};
}

}  // namespace ironlane::Patterns
