#pragma once

#include <memory>

namespace ironlane {

/// Owns one object of the graphics driver. It is empty until `create`, and empty again once its display has closed, so
/// that its holder uploads afresh to the next one.
class GpuHandle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GpuHandle() = default;
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;
    ~GpuHandle() { release(); }

    /// Replaces the object by a new one and returns its name. The display must be open.
    unsigned create(Kind kind);
    void release();

    explicit operator bool() const { return !context.expired(); }
    unsigned name() const { return number; }

private:
    std::weak_ptr<const void> context;
    Kind type = Kind::Buffer;
    unsigned number = 0;
};

}  // namespace ironlane
