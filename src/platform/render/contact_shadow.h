#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace ironlane {

/// Marks its object's height as the floor for the contact shadows below it in the hierarchy.
class ShadowFloor final : public Component {};

/// A soft shadow on the floor under its object, fading as the object rises. The floor is at the height of the nearest
/// `ShadowFloor` above it in the hierarchy, or else of its root object.
class ContactShadow final : public Renderer {
public:
    ContactShadow();

    Vector2 size{2, 4};     ///< Metres across and along the thing that casts it.
    float opacity = 0.55f;  ///< When it touches the floor.

    void loadFields(const Fields& fields) override;
    void submit(DrawList& list) override;

private:
    Mesh patch;
};

}  // namespace ironlane
