#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace ironlane {

struct CastHit {
    Ref<Collider> collider;
    Vector3 point;       ///< On the collider's surface.
    Vector3 normal;      ///< Of that surface.
    float distance = 0;  ///< Metres travelled to the touch.
};

/// Casts find solid colliders and triggers alike, but none that they start inside. Boxes are not turned.
namespace Physics {

std::optional<CastHit> castRay(Vector3 from, Vector3 direction, float distance, LayerMask layers = allLayers);
std::optional<CastHit> castBox(Vector3 centre, Vector3 halfSize, Vector3 direction, float distance,
                               LayerMask layers = allLayers);
/// Everything on the way, the nearest first.
std::vector<CastHit> castBoxAll(Vector3 centre, Vector3 halfSize, Vector3 direction, float distance,
                                LayerMask layers = allLayers);

}  // namespace Physics
}  // namespace ironlane
