#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/texture.h"

namespace ironlane {

class Fields;
class Sky;

/// How a surface is drawn. The default is lit and opaque, in the mesh's own colours.
struct Material {
    enum class Blend { Opaque, Alpha, Additive };

    /// The shared material of the asset `path` + ".material". Logs an error and gives null when there is none.
    static std::shared_ptr<Material> load(const std::string& path);
    /// Reads those keys of docs/formats/drawing.md that are present.
    void loadFields(const Fields& fields);

    /// "_TintColor" is `tint`.
    void setColor(std::string_view property, Color value);
    /// "_ReflectTex" is `reflection`.
    void setTexture(std::string_view property, std::shared_ptr<const Texture> value);

    bool operator==(const Material&) const = default;

    Color tint{1};  ///< The main colour: multiplies the vertex colours.
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool twoSided = false;
    bool decal = false;  ///< Lies on another surface: wins against it, and is drawn before other see-through things.
    bool onTop = false;  ///< Nothing hides it, not even fog.
    bool bends = true;   ///< Follows the world's bend.

    std::shared_ptr<const Texture> texture;  ///< Multiplies the colour.
    Color backing{0.3f, 0.3f, 0.3f, 1};      ///< Shows through the texture of an opaque material.
    Vector2 tiling{1};                       ///< Repeats of the texture for each unit of uv.
    Vector2 scroll;                          ///< Repeats a second that the texture moves along u and v.

    std::shared_ptr<const Texture> reflection;  ///< The mirrored view, laid over the screen.
    float reflectivity = 0.35f;                 ///< Share of `reflection` in the colour.

    std::shared_ptr<const Sky> sky;  ///< Only in a sky's material.
};

}  // namespace ironlane
