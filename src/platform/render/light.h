#pragma once

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace ironlane {

/// A sun that shines along its object's forward axis. A camera uses the one under its own root object; without one, a
/// warm sun from the upper left, behind a viewer who looks along +z.
class Light final : public Component {
public:
    Color color{1, 0.95f, 0.84f, 1};
    float intensity = 1;

    /// Null when no live light shares the viewer's root object.
    static const Light* nearest(const SceneObject& viewer);

    void loadFields(const Fields& fields) override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace ironlane
