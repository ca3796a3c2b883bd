#pragma once

#include <memory>

#include "platform/render/render_texture.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"

namespace ironlane {

/// Draws the scene as seen along its object's forward axis, in every drawn frame in which it is live.
/// Camera space is left-handed like the world: x right, y up, z ahead.
class Camera final : public Component {
public:
    enum class Backdrop {
        Sky,    ///< The sky of the render settings; `background` while there is none.
        Color,  ///< `background`.
        Keep,   ///< What earlier cameras drew.
    };

    float fieldOfView = 60;  ///< Degrees from the bottom edge to the top.
    float nearClip = 0.5f;   ///< Metres.
    float farClip = 400;     ///< Metres.
    int order = 0;           ///< Higher ones draw later.
    bool isMain = false;     ///< Only a main camera sees the world bent.
    Backdrop backdrop = Backdrop::Sky;
    Color background{0.05f, 0.08f, 0.17f, 1};
    Rect viewport{0, 0, 1, 1};  ///< Fractions of its target, from the bottom left.
    LayerMask visibleLayers = allLayers;
    std::shared_ptr<RenderTexture> target;  ///< Null for the screen.

    /// The main camera that became live last, or null.
    static Camera* main();
    /// The live cameras in drawing order.
    static std::vector<Camera*> all();

    /// The viewport in pixels of its target.
    Rect pixelRect() const;
    /// Width over height: the viewport's, until it is set.
    float aspect() const;
    void setAspect(float aspect) { fixedAspect = aspect; }

    Matrix4 worldToCamera() const;
    Matrix4 projection() const;
    /// The projection whose near plane is `plane` (normal and offset, in camera space); the normal's side is kept.
    Matrix4 obliqueProjection(Vector4 plane) const;
    /// Pixels from the bottom left, and in z the metres ahead of the camera. Knows nothing of the bend.
    Vector3 worldToScreen(Vector3 point) const;
    /// Pixels that a metre across the view covers, that many metres ahead.
    float pixelsPerMetre(float depth) const;

    /// Draws now, live or not. Does nothing without a display.
    void render();
    /// Draws a reflection of the main camera's bent world with these matrices, front and back faces swapped.
    void renderMirrored(const Matrix4& worldToCamera, const Matrix4& projection);

    void loadFields(const Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    void draw(const Matrix4& worldToCamera, const Matrix4& projection, bool mirrored);

    float fixedAspect = 0;
};

}  // namespace ironlane
