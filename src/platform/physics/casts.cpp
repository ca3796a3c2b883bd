#include "platform/physics/casts.h"

#include "platform/physics/world/world.h"
#include "platform/scene/globals.h"

namespace ironlane {

using namespace physics;

std::optional<CastHit> Physics::castRay(Vector3 from, Vector3 direction, float distance, LayerMask layers) {
    return global<World>().currentFixtures().castRay(from, normalized(direction), distance, layers,
                                                     [](const Fixture&) { return true; });
}

std::optional<CastHit> Physics::castBox(Vector3 centre, Vector3 halfSize, Vector3 direction, float distance,
                                        LayerMask layers) {
    const auto hits = castBoxAll(centre, halfSize, direction, distance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<CastHit> Physics::castBoxAll(Vector3 centre, Vector3 halfSize, Vector3 direction, float distance,
                                         LayerMask layers) {
    const Shape box = Shape::box(halfSize);
    const Pose start{centre};
    direction = normalized(direction);
    std::vector<CastHit> hits;
    const Bounds way = box.bounds(start).swept(direction * distance);
    global<World>().currentFixtures().forEach(layers, way, [&](const Fixture& fixture) {
        const auto touch = fixture.shape.hitByShape(fixture.pose, box, start, direction, distance);
        if (touch && touch->distance > 0)
            hits.push_back({fixture.collider, touch->point, touch->normal, touch->distance});
    });
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

}  // namespace ironlane
