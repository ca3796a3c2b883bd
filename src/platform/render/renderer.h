#pragma once

#include "platform/render/material.h"
#include "platform/scene/scene_object.h"

namespace ironlane {

class DrawList;

/// A component that shows something while it is live.
class Renderer : public Component {
public:
    /// The material as others may share it. Never null.
    const std::shared_ptr<Material>& sharedMaterial() const { return surface; }
    /// Null gives the default material.
    void setMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy, made at the first call.
    Material& material();

    /// Adds what it shows to one camera's picture.
    virtual void submit(DrawList& list) = 0;

    /// Reads "material", a path, and then the keys of a material, which change only this renderer's copy.
    void loadFields(const Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

    /// Every live renderer.
    static const std::vector<Renderer*>& all();

    bool seenByCameras = true;        ///< Off for what only `drawSubtree` shows.
    bool announcesRendering = false;  ///< Its object gets `onWillRender` before each camera that sees it draws.

protected:
    /// Unlit, blended and two-sided, as flat things are.
    void useSeeThroughMaterial();

private:
    std::shared_ptr<Material> surface = std::make_shared<Material>();
    bool ownsSurface = true;
    std::size_t place = 0;  ///< In `all`, while live.
};

}  // namespace ironlane
