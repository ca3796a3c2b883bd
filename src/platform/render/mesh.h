#pragma once

#include <memory>

#include "platform/render/gpu_handle.h"
#include "platform/render/mesh_data.h"

namespace ironlane {

/// Triangles that can be drawn. They reach the graphics driver only when they first are.
class Mesh {
public:
    explicit Mesh(MeshData data = {}, std::string name = {}) : name(std::move(name)), triangles(std::move(data)) {}

    /// The shared mesh of the asset `path` + ".mesh". Logs an error and gives null when it is missing or damaged.
    static std::shared_ptr<const Mesh> load(const std::string& path);

    const MeshData& data() const { return triangles; }
    /// Empties the mesh and hands it out to be filled; cheap enough for every frame.
    MeshData& rebuild();
    const Bounds& bounds() const;

    /// Draws with the program and state that are set.
    void draw() const;

    std::string name;

private:
    void upload() const;

    MeshData triangles;
    mutable std::optional<Bounds> box;
    mutable bool uploaded = false;
    mutable GpuHandle layout;
    mutable GpuHandle vertexBuffer;
    mutable GpuHandle indexBuffer;
};

}  // namespace ironlane
