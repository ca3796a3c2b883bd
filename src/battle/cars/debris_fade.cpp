#include "battle/cars/debris_fade.h"

#include "platform/math/scalar.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace ironlane {

float DebrisFade::opacityAt(float distance) {
    return clamp01((distance - hiddenDistance) / (clearDistance - hiddenDistance));
}

void DebrisFade::onStart() {
    for (MeshRenderer* renderer : object().componentsInChildren<MeshRenderer>()) {
        if (renderer->enabled()) pieces.push_back({renderer, renderer->sharedMaterial(), *renderer->sharedMaterial()});
    }
}

// A piece thrown at the chase camera would fill the screen: near the eye it fades, and hides before it touches it.
void DebrisFade::onLateUpdate() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector3 eye = camera->object().position();
    for (Piece& piece : pieces) {
        if (!piece.renderer) continue;
        MeshRenderer& renderer = *piece.renderer;
        const Bounds box = renderer.worldBounds();
        if (box.isEmpty()) continue;
        const float opacity = opacityAt(glm::distance(eye, glm::clamp(eye, box.min, box.max)));
        renderer.setEnabled(opacity > 0);
        if (opacity >= 1) {
            // Sharing again lets the piece be drawn together with the rest; a material of its own was faded in place.
            if (!piece.fading) continue;
            if (*piece.shared == piece.whole) {
                renderer.setMaterial(piece.shared);
            } else {
                renderer.material() = piece.whole;
            }
            piece.fading = false;
            continue;
        }
        Material& faded = renderer.material();
        if (faded.blend == Material::Blend::Opaque) faded.blend = Material::Blend::Alpha;
        faded.tint.a = piece.whole.tint.a * opacity;
        piece.fading = true;
    }
}

}  // namespace ironlane
