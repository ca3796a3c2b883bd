#pragma once

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace ironlane {

/// Mirrors the scene in its object's surface, such as a wet stretch of road.
class PlaneReflection final : public Component {
public:
    Ref<Camera> mainCamera;     ///< The game's main camera when the template names none.
    Ref<Camera> reflectCamera;  ///< Draws only on demand.

private:
    void loadFields(const Fields& fields) override;
    void onStart() override;
    void onWillRender(Camera& camera) override;

    std::shared_ptr<RenderTexture> reflectTex;
    Ref<Renderer> render;
    std::shared_ptr<Material> reflectMaterial;
    Matrix4 reflectMatrix;
    bool isRendering = false;  ///< The mirrored view is being drawn.
};

}  // namespace ironlane
