#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace ironlane {

/// Shows a mesh at its object. Small meshes are merged into one draw each frame, so a model may have many moving parts.
class MeshRenderer final : public Renderer {
public:
    std::shared_ptr<const Mesh> mesh;

    /// The box around the mesh in the world, without the bend.
    Bounds worldBounds() const;

    void loadFields(const Fields& fields) override;
    void submit(DrawList& list) override;
};

}  // namespace ironlane
