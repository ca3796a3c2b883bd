#pragma once

#include "platform/render/mesh_data.h"

namespace ironlane {

/// Adds a copy of `middle` at each corner of a rectangle around it, which shows the part `picture` of a texture.
/// `right` and `up` reach from the middle to its edges.
inline void addSpriteQuad(MeshData& mesh, const Vertex& middle, Vector3 right, Vector3 up, Rect picture) {
    const auto corner = [&](float x, float y) {
        Vertex vertex = middle;
        vertex.position += right * x + up * y;
        vertex.uv = picture.centre() + Vector2(picture.width * x, picture.height * y) / 2.0f;
        return vertex;
    };
    mesh.addQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
}

}  // namespace ironlane
