#pragma once

#include <chrono>
#include <memory>

#include "platform/scene/object.h"
#include "platform/ui/affine.h"
#include "platform/ui/clipping.h"

namespace ironlane {
class SceneObject;
class Texture;
}  // namespace ironlane

namespace ironlane::ui {

class Atlas;
class Batch;
class ShapedText;
class Widget;
struct ImageAsset;
struct Sprite;

/// Draws the UI in as few calls as it can. Everything is given in the coordinates of the widget being drawn.
class Painter {
    struct State {
        Affine toPixels;
        Color color = Colors::white;
        bool grey = false;
    };

public:
    /// Undoes, as it ends, the transforms, tints and clips made during its life.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter(painter), state(painter.state), clipCount(painter.clips.size()) {}
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Painter& painter;
        State state;
        std::size_t clipCount;
    };

    Painter();
    ~Painter();

    /// Draws a root and all in it, at that many pixels to a unit, leaving out the rows at the screen's top and bottom
    /// that something drawn later hides.
    void drawRoot(Widget& root, float pixelScale, glm::ivec2 hiddenRows = {});
    /// Roots drawn from now until `endFrame` are one frame's, which may leave `stillRows`, at the top and bottom of
    /// the screen, as they were in the last frame when nothing in them changed.
    void beginFrame();
    void endFrame(glm::ivec2 stillRows);
    /// The rows that the last frame left as they were.
    glm::ivec2 rowsLeftAsTheyWere() const;
    /// Paints what drawing the root would need into the atlas, for about that long, and draws nothing. True when
    /// everything is painted.
    bool prepare(Widget& root, float pixelScale, std::chrono::milliseconds budget);
    /// Keeps a widget for when the rest of its root has been drawn. False when that time has come.
    bool postpone(Widget& widget);

    void transform(const Affine& inner) { state.toPixels = state.toPixels * inner; }
    void tint(Color color, bool grey);
    void clip(Outline outline, bool keepOutside = false);

    void drawImage(const ImageAsset& image, Rect rect);
    void drawTexture(const std::shared_ptr<Texture>& texture, Rect rect);
    /// Filled, or only a ring of that width inside the edge.
    void drawRounded(Rect rect, float radius, float ring, Color top, Color bottom);
    void drawText(const ShapedText& text);
    /// What is behind, blurred.
    void drawGlass(Rect rect, float radius);
    /// The stage's origin is the widget's, with y up.
    void drawModel(SceneObject& stage);

private:
    /// How a sprite is laid over a rectangle. Insets are left, top, right and bottom.
    struct Patch {
        Rect rect;
        Vector4 insets;    ///< UI units.
        Vector4 uvInsets;  ///< Fractions of the sprite.
        Color top = Colors::white;
        Color bottom = Colors::white;
        bool hollow = false;
    };

    void drawPatch(const Sprite& sprite, const Patch& patch);
    Vertex vertex(Vector2 point, Vector2 uv, Color color) const;
    void emit(const std::shared_ptr<Texture>& texture, const Polygon& polygon);

    std::unique_ptr<Batch> batch;
    std::unique_ptr<Atlas> atlas;
    State state;
    std::vector<Clip> clips;
    float scale = 1;  ///< Pixels to a unit of the root.
    std::vector<std::pair<Widget*, State>> postponed;
    bool drawingPostponed = false;
    bool dry = false;  ///< Only the atlas is filled.
    std::uint64_t atlasWipes = 0;
    Polygon quad;  ///< Kept for its memory.
};

}  // namespace ironlane::ui
