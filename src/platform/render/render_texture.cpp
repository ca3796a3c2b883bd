/*
 * Gives a texture the framebuffers that a camera needs to draw into it, and carries the picture on
 * to the screen or back into memory. The GL objects are made at the first beginDrawing. A smooth
 * texture is drawn into multisampled renderbuffers, which endDrawing resolves, so copyToScreen and
 * read see the new picture only after that.
 */
#include "platform/render/render_texture.h"

#include <GLES3/gl3.h>

#include "platform/device/device.h"

namespace ironlane {
namespace {

constexpr int smoothSamples = 4;

void attach(GpuHandle& buffer, GLenum attachment, GLenum format, int samples, const Texture& size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.create(GpuHandle::Kind::Renderbuffer));
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width(), size.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
}

void copy(GLuint from, GLuint to, const Texture& size, glm::ivec2 at = {}) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // GL ES resolves multisampled pixels only between identical rectangles, so the offset `at` may
    // serve just the single-sampled copy to the screen.
    glBlitFramebuffer(0, 0, size.width(), size.height(), at.x, at.y, at.x + size.width(), at.y + size.height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

void RenderTexture::create() {
    bind();
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.create(GpuHandle::Kind::Framebuffer));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle.name(), 0);
    if (smooth) {
        glBindFramebuffer(GL_FRAMEBUFFER, smoothFramebuffer.create(GpuHandle::Kind::Framebuffer));
        attach(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, smoothSamples, *this);
    }
    // Goes to whichever framebuffer was bound last, the multisampled one if smooth; its sample
    // count must match that of the colour.
    attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, smooth ? smoothSamples : 0, *this);
}

void RenderTexture::beginDrawing() {
    if (!framebuffer) create();
    glBindFramebuffer(GL_FRAMEBUFFER, (smooth ? smoothFramebuffer : framebuffer).name());
    glViewport(0, 0, width(), height());
}

void RenderTexture::endDrawing() {
    if (smooth) copy(smoothFramebuffer.name(), framebuffer.name(), *this);
}

void RenderTexture::copyToScreen() {
    copy(framebuffer.name(), 0, *this, {device().screenLeft, device().screenBottom});
}

Image RenderTexture::read() {
    // Nothing was drawn yet, so there is no framebuffer to read.
    if (!framebuffer) return Image(width(), height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.name());
    Image image = Image::readFramebuffer(width(), height());
    image.unpremultiplyAlpha();
    return image;
}

}  // namespace ironlane
