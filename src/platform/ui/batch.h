#pragma once

#include <span>

#include "platform/render/render_texture.h"
#include "platform/render/shader_program.h"
#include "platform/ui/clipping.h"

namespace ironlane::ui {

/// Gathers polygons, given in pixels from the top left, and draws all that share a texture at once.
///
/// Within a frame (`beginFrame` to `endFrame`) the draws wait for the frame's end. On the software driver the rows
/// at the top and bottom that only the UI paints are then copied from the last frame instead, when every triangle in
/// them is as it was: the dock and the ad strip stand still on most screens, and their layers cost a good share of
/// the UI's pixels.
class Batch {
public:
    Batch();

    void add(const std::shared_ptr<Texture>& texture, const Polygon& polygon);
    /// Ends the run of polygons that share a texture: draws it now, or within a frame keeps it for the frame's end.
    void flush();
    /// Leaves that many rows at the top and bottom of the screen unpainted, where something drawn later covers them.
    void hideRows(glm::ivec2 topAndBottom) { hiddenRows = topAndBottom; }
    /// A small copy of all that has been drawn so far, which looks blurred when it is stretched.
    std::shared_ptr<Texture> shrunkenScreen();

    void beginFrame();
    /// Draws what the frame has kept so far, before its textures change or something is drawn in another way.
    void drawKept();
    /// Something is drawn in another way, or pictures change by themselves: no rows of this frame are copied.
    void drawnAside() { aside = true; }
    /// The texture's pixels may change from frame to frame.
    void markChanging(const Texture& texture) { changing.push_back(&texture); }
    /// Draws the frame. `stillRows` are the rows at the top and bottom where nothing but the UI is painted;
    /// `atlasWipes` counts the times that sprites were painted over.
    void endFrame(glm::ivec2 stillRows, std::uint64_t atlasWipes);
    /// The rows at the top and bottom that the last frame copied.
    glm::ivec2 copiedRows() const { return lastCopied; }

private:
    struct Run {
        std::shared_ptr<Texture> texture;
        std::size_t first;
        std::size_t count;
        glm::ivec2 hiddenRows;
    };

    void bindVertexArray();
    void draw(const Texture& texture, std::span<const Vertex> vertices, glm::ivec2 hidden);
    /// What decides the pixels of those rows, or nothing when they can't be told from the triangles.
    std::vector<unsigned char> describeRows(glm::ivec2 rows, std::uint64_t atlasWipes) const;
    void copyRows(bool toScreen, glm::ivec2 rows);

    ShaderProgram program;
    GpuHandle vertexArray;
    GpuHandle buffer;
    std::shared_ptr<Texture> current;
    std::vector<Vertex> triangles;
    glm::ivec2 hiddenRows{};
    std::vector<std::shared_ptr<RenderTexture>> halvings;  ///< The screen's size, then half of it, and so on.

    bool framing = false;
    bool aside = false;
    std::vector<Vertex> frameVertices;
    std::vector<Run> runs;
    std::vector<const Texture*> changing;
    std::vector<unsigned char> lastRows;  ///< What made the still rows in the last frame.
    bool rowsKept = false;                ///< `keptRows` holds what `lastRows` made.
    std::shared_ptr<RenderTexture> keptRows;
    glm::ivec2 lastCopied{};
};

}  // namespace ironlane::ui
