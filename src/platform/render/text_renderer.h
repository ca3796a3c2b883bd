#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace ironlane {

/// One line of bold, outlined text, centred on its object. It lies in the object's x-y plane and is never mirrored,
/// whichever side is seen. Unless its material says otherwise it ignores the bend, which its owner applies.
class TextRenderer final : public Renderer {
public:
    TextRenderer();

    std::string text;
    float size = 1;            ///< Metres from one line to the next.
    bool facesCamera = false;  ///< Ignores the object's rotation.

    /// Metres across and up that the text covers, at its object's scale.
    Vector2 extent() const;

    void loadFields(const Fields& fields) override;
    void submit(DrawList& list) override;

private:
    std::string paintedText;  ///< What the material's texture shows.
    Mesh quad;
};

}  // namespace ironlane
