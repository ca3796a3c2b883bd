/*
 * Creates and deletes driver objects for a handle that counts as full only while the context it
 * was created in lives.
 */
#include "platform/render/gpu_handle.h"

#include <GLES3/gl3.h>

#include "platform/render/display.h"

namespace ironlane {

unsigned GpuHandle::create(Kind kind) {
    // Deletes the previous object first, whose name would otherwise be overwritten and lost.
    release();
    context = Display::context();
    type = kind;
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &number); break;
    case Kind::VertexArray: glGenVertexArrays(1, &number); break;
    case Kind::Texture: glGenTextures(1, &number); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &number); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &number); break;
    case Kind::Program: number = glCreateProgram(); break;
    }
    return number;
}

void GpuHandle::release() {
    // When the context has gone its objects went with it, so there is nothing to delete.
    if (!*this) return;
    // Empties the handle; `number` stays readable for the deletion below.
    context.reset();
    switch (type) {
    case Kind::Buffer: return glDeleteBuffers(1, &number);
    case Kind::VertexArray: return glDeleteVertexArrays(1, &number);
    case Kind::Texture: return glDeleteTextures(1, &number);
    case Kind::Renderbuffer: return glDeleteRenderbuffers(1, &number);
    case Kind::Framebuffer: return glDeleteFramebuffers(1, &number);
    case Kind::Program: return glDeleteProgram(number);
    }
}

}  // namespace ironlane
