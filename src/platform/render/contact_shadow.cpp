#include "platform/render/contact_shadow.h"

#include "platform/render/draw_list.h"
#include "platform/render/patterns.h"
#include "platform/render/sprite_quad.h"
#include "platform/scene/fields.h"

namespace ironlane {
namespace {

constexpr Vector3 shadowColor{0.03f, 0.03f, 0.1f};
constexpr float lift = 0.04f;      ///< Metres above the floor, to clear road markings.
constexpr float blurShare = 1.5f;  ///< Size of the patch, soft edge and all, over that of the caster.
constexpr float fadeHeight = 14;   ///< Metres above the floor at which the shadow is gone.
constexpr float fadeDepth = 1.5f;  ///< The same below it, for things that fall into a pit.
constexpr float sunShift = 0.3f;   ///< How far the patch lies away from the sun, for each metre of its width.

float floorHeight(const SceneObject& caster) {
    const SceneObject* node = &caster;
    while (node->parent() && !node->component<ShadowFloor>()) node = node->parent();
    return node->position().y;
}

}  // namespace

ContactShadow::ContactShadow() {
    useSeeThroughMaterial();
    material().decal = true;
}

void ContactShadow::loadFields(const Fields& fields) {
    fields.read("size", size);
    fields.read("opacity", opacity);
}

void ContactShadow::submit(DrawList& list) {
    const ShadowSettings& settings = renderSettings().shadows;
    Vector3 centre = object().position();
    const float floor = floorHeight(object());
    const float height = centre.y - floor;
    const float strength = inverseLerp(fadeHeight, 0, height) * inverseLerp(-fadeDepth, -0.5f, height) *
                           clamp01((settings.distance - list.view.depthOf(centre)) / 30);
    if (strength <= 0 || settings.quality == ShadowSettings::Quality::Disabled) return;

    const Vector3 level(1, 0, 1);
    const Vector3 scale = abs(object().worldScale());
    Vector3 along = normalized(object().forward() * level);
    if (along == Vector3()) along = Axis::forward;
    const Vector2 half = size * Vector2(scale.x, scale.z) * (blurShare / 2);
    centre -= list.view.toSun * level * (sunShift * std::min(half.x, half.y));
    centre.y = floor + lift;
    if (!material().texture) material().texture = Patterns::spriteSheet();
    addSpriteQuad(patch.rebuild(), {.position = centre, .color = {shadowColor, opacity * strength}},
                  cross(Axis::up, along) * half.x, along * half.y, Patterns::placeOf(Sprite::Shadow));
    list.add(patch, material());
}

}  // namespace ironlane
