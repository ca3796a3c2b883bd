#pragma once

#include "platform/render/render_texture.h"
#include "platform/render/shader_program.h"
#include "platform/ui/clipping.h"

namespace ironlane::ui {

/// Gathers polygons, given in pixels from the top left, and draws all that share a texture at once.
class Batch {
public:
    Batch();

    void add(const std::shared_ptr<Texture>& texture, const Polygon& polygon);
    void flush();
    /// Leaves that many rows at the top and bottom of the screen unpainted, where something drawn later covers them.
    void hideRows(glm::ivec2 topAndBottom) { hiddenRows = topAndBottom; }
    /// A small copy of all that has been drawn so far, which looks blurred when it is stretched.
    std::shared_ptr<Texture> shrunkenScreen();

private:
    void bindVertexArray();

    ShaderProgram program;
    GpuHandle vertexArray;
    GpuHandle buffer;
    std::shared_ptr<Texture> current;
    std::vector<Vertex> triangles;
    glm::ivec2 hiddenRows{};
    std::vector<std::shared_ptr<RenderTexture>> halvings;  ///< The screen's size, then half of it, and so on.
};

}  // namespace ironlane::ui
