#pragma once

#include "platform/render/texture.h"

namespace ironlane {

/// A texture that a camera draws into, with a 24-bit depth buffer. v = 0 is the bottom of the picture, and what nothing
/// covers keeps the camera's background, which may be transparent.
class RenderTexture final : public Texture {
public:
    /// A `smooth` one is multisampled.
    RenderTexture(int width, int height, bool smooth = true) : Texture(width, height), smooth(smooth) {}

    /// Sends the following draws here.
    void beginDrawing();
    /// Makes what was drawn visible in the texture.
    void endDrawing();
    /// Copies the texture to the screen, from its bottom left corner.
    void copyToScreen();
    /// The picture, top row first, in straight alpha.
    Image read();

private:
    void create();

    bool smooth;
    GpuHandle framebuffer;        ///< Of the texture itself.
    GpuHandle smoothFramebuffer;  ///< Of the samples.
    GpuHandle samples;
    GpuHandle depth;
};

}  // namespace ironlane
