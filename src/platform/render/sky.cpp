#include "platform/render/sky.h"

#include "platform/math/random.h"
#include "platform/scene/fields.h"

namespace ironlane {
namespace {

enum class Skyline { Hills, Peaks, Mesas, Towers };

/// Paints at places given in degrees: to the right of +z, and above the horizon.
/// A colour's alpha is how far it stands out from the gradient.
class SkyPainter {
public:
    explicit SkyPainter(MeshData& mesh) : mesh(mesh) {}

    void dome() {
        constexpr float rings[]{0, 1, 3, 5, 7, 9, 12, 15, 19, 24, 29, 34, 90};
        for (float azimuth = 0; azimuth < 360; azimuth += 22.5f) {
            for (std::size_t ring = 1; ring < std::size(rings); ++ring)
                wall(azimuth, azimuth + 22.5f, rings[ring - 1], Vector2(rings[ring]), Colors::clear, Colors::clear);
        }
    }

    void stars(int count) {
        for (int star = 0; star < count; ++star) {
            const Vector2 place{random.range(0.0f, 360.0f), random.range(6.0f, 42.0f)};
            const Color color(1, 1, 1, random.range(0.35f, 1.0f) * inverseLerp(3, 16, place.y));
            fan(place, Vector2(random.range(0.08f, 0.19f)), 360, 4, color, color);
        }
    }

    /// `place` ends with its radius.
    void sun(Vector3 place, Color color) {
        constexpr float haloRings = 5;
        for (float ring = 0; ring < haloRings; ++ring) {
            const Vector2 outward = Vector2(ring, ring + 1) / haloRings;
            band(place, place.z * 0.95f + 9.0f * outward, color, 0.6f * (1.0f - outward) * (1.0f - outward));
        }
        // A little flattened, as the perspective stretches it near the top of the screen.
        fan(place, Vector2(1.05f, 0.96f) * place.z, 360, 32, color, color);
    }

    void clouds(int count, Color top, Color underside) {
        for (int cloud = 0; cloud < count; ++cloud) {
            // The golden ratio scatters the heights evenly.
            const float height = glm::fract(static_cast<float>(cloud) * 0.618f);
            const Vector2 place(360 * static_cast<float>(cloud) / static_cast<float>(count), lerp(7.0f, 25.0f, height));
            const float size = random.range(0.8f, 1.3f) * lerp(1.4f, 2.6f, height);
            const Color haze(1, 1, 1, lerp(0.7f, 1.0f, height));
            drift = lerp(0.002f, 0.005f, height);
            for (const Vector2& lobe : {Vector2(-1.7f, 0.7f), {1.8f, 0.62f}, {0.8f, 1.0f}, {-0.5f, 1.25f}}) {
                const Vector2 radius = Vector2(1.15f, random.range(0.8f, 1.1f)) * lobe.y * size;
                fan(place + Vector2(lobe.x * size, 0), radius, 180, 7, underside * haze, top * haze);
            }
        }
        drift = 0;
    }

    /// A ring of heights up to `height` degrees, whose foot melts into the fog.
    void ridge(Skyline skyline, float height, Color color) {
        const Color foot(Vector3(color), 0);
        const int steps = skyline == Skyline::Peaks ? 72 : 150;
        const float width = 360 / static_cast<float>(steps);
        const float phase = random.range(0.0f, 2 * pi);
        std::vector<float> tops;
        for (int step = 0; step < steps; ++step) tops.push_back(height * heightAt(skyline, step, steps, phase));
        for (int step = 0; step < steps; ++step) {
            const Vector2 top(tops[step], tops[skyline == Skyline::Towers ? step : (step + 1) % steps]);
            // Slopes that face away from the sun are darker.
            const bool shaded = skyline == Skyline::Towers ? step % 2 == 0 : skyline == Skyline::Peaks && top.y < top.x;
            const float left = width * static_cast<float>(step);
            wall(left, left + width, 0, top, foot, shaded ? color * Color(0.88f, 0.9f, 0.95f, 1) : color);
        }
    }

private:
    float heightAt(Skyline skyline, int step, int steps, float phase) {
        const float turn = 2 * pi * static_cast<float>(step) / static_cast<float>(steps);
        const float wave = 0.5f + 0.3f * std::sin(turn * 13 + phase) + 0.2f * std::sin(turn * 29 + 3 * phase);
        switch (skyline) {
        case Skyline::Hills: return 0.35f + 0.65f * wave;
        case Skyline::Peaks: return step % 2 == 0 ? random.range(0.6f, 1.0f) : random.range(0.25f, 0.5f);
        case Skyline::Mesas: return wave > 0.55f ? 0.85f + 0.15f * std::sin(turn * 5) : 0.2f + 0.3f * wave;
        case Skyline::Towers: break;
        }
        return random.range(0.3f, 1.0f) * (0.6f + 0.4f * wave);
    }

    Vertex at(Vector2 place, Color color) const {
        const Vector2 angles = place * radiansPerDegree;
        const float level = std::cos(angles.y);
        return {.position = {std::sin(angles.x) * level, std::sin(angles.y), std::cos(angles.x) * level},
                .color = color,
                .uv = {drift, 0}};
    }

    /// `top` is its height on the left and on the right.
    void wall(float left, float right, float bottom, Vector2 top, Color low, Color high) {
        mesh.addQuad(at({left, bottom}, low), at({left, top.x}, high), at({right, top.y}, high),
                     at({right, bottom}, low));
    }

    static Vector2 onEllipse(Vector2 centre, Vector2 radius, float degrees) {
        return centre + radius * Vector2(std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree));
    }

    /// Part of an ellipse, from its right over its top; `low` is the colour level with its centre and below.
    void fan(Vector2 centre, Vector2 radius, float degrees, int sides, Color low, Color high) {
        const auto hub = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back(at(centre, low));
        for (int side = 0; side <= sides; ++side) {
            const Vector2 place =
                onEllipse(centre, radius, degrees * static_cast<float>(side) / static_cast<float>(sides));
            mesh.vertices.push_back(at(place, lerp(low, high, (place.y - centre.y) / cloudShadeHeight)));
            if (side > 0) mesh.indices.insert(mesh.indices.end(), {hub, hub + side, hub + side + 1});
        }
    }

    /// A ring between two radii, in one colour of two strengths.
    void band(Vector2 centre, Vector2 radii, Vector3 color, Vector2 strengths) {
        const auto corner = [&](int edge, float degrees) {
            return at(onEllipse(centre, Vector2(radii[edge]), degrees), {color, strengths[edge]});
        };
        for (float degrees = 0; degrees < 360; degrees += 15)
            mesh.addQuad(corner(0, degrees), corner(1, degrees), corner(1, degrees + 15), corner(0, degrees + 15));
    }

    static constexpr float cloudShadeHeight = 1.0f;  ///< Degrees over which an underside's colour fades.

    MeshData& mesh;
    RandomGenerator random{7};
    float drift = 0;  ///< Radians a second that what is being painted moves round the sky.
};

template <class T>
T valueOf(const Fields& fields, std::string_view key, T fallback = T()) {
    fields.read(key, fallback);
    return fallback;
}

}  // namespace

Sky::Sky(const Fields& fields) {
    fields.read("zenith", zenith);
    fields.read("middle", middle);
    fields.read("sunTint", sunTint);
    fields.read("ambientTint", ambientTint);

    SkyPainter painter(mesh.rebuild());
    painter.dome();
    painter.stars(valueOf<int>(fields, "stars"));
    if (const auto sun = valueOf<Vector3>(fields, "sun"); sun.z > 0)
        painter.sun(sun, valueOf(fields, "sunColor", Colors::white));
    painter.clouds(valueOf<int>(fields, "clouds"), valueOf(fields, "cloudColor", Colors::white),
                   valueOf(fields, "cloudShade", Colors::white));

    auto skyline = Skyline::Hills;
    fields.read("skyline", skyline, {"hills", "peaks", "mesas", "towers"});
    float height = valueOf<float>(fields, "skylineHeight");
    for (const Color& color : valueOf<std::vector<Color>>(fields, "skylineColors")) {
        painter.ridge(skyline, height, color);
        height *= 0.62f;
    }
}

}  // namespace ironlane
