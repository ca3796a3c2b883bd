#pragma once

#include <array>

#include "platform/render/mesh.h"
#include "platform/render/view.h"

namespace ironlane {

/// The box around a transformed box.
Bounds transformed(const Bounds& box, const Matrix4& matrix);

/// What one view shows: the renderers add their meshes, and those that can't be seen are dropped.
class DrawList {
public:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        Matrix4 toWorld;
        float depth;  ///< Metres from the eye to its middle.

        /// Merging it with its neighbours costs less than a draw of its own.
        bool isSmall() const { return mesh->data().vertices.size() <= 1200; }
    };

    explicit DrawList(const View& view);

    /// The mesh and material must last until the list is drawn.
    void add(const Mesh& mesh, const Material& material, const Matrix4& toWorld = Matrix4());
    bool isEmpty() const { return items.empty(); }

    /// Solid things first, grouped by material; then decals, then see-through things from far to near.
    const std::vector<Item>& sorted();

    const View& view;

private:
    Bounds bent(const Bounds& box) const;
    bool isInSight(const Bounds& box) const;

    std::array<Vector4, 6> planes;  ///< Facing inward.
    float fogDepth;                 ///< Metres beyond which the fog hides everything.
    std::vector<Item> items;
};

/// True when the two differ at most in their tint, so that their meshes can share a draw.
bool canShareDraw(const Material& one, const Material& other);

}  // namespace ironlane
