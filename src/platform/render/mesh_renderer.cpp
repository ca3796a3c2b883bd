/*
 * Places a shared mesh in the world by its object's matrix; without a mesh the bounds are empty
 * and nothing is submitted.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"

namespace ironlane {

Bounds MeshRenderer::worldBounds() const {
    return mesh ? transformed(mesh->bounds(), object().localToWorld()) : Bounds();
}

void MeshRenderer::loadFields(const Fields& fields) {
    Renderer::loadFields(fields);
    std::string path;
    fields.read("mesh", path);
    // A failed load leaves the mesh null.
    if (!path.empty()) mesh = Mesh::load(path);
}

void MeshRenderer::submit(DrawList& list) {
    if (mesh) list.add(*mesh, *sharedMaterial(), object().localToWorld());
}

}  // namespace ironlane
