/*
 * Collects what one view can see and puts it into drawing order. The constructor derives six
 * clipping planes and a fog limit from the view; each added mesh has its world-space box tested
 * against them, and the survivors are sorted when asked for. Sorting and the test for shared draws
 * compare the same material state, so that solid meshes that can be merged tend to end up side by
 * side.
 */
#include "platform/render/draw_list.h"

#include <tuple>

#include <glm/matrix.hpp>

#include "platform/render/world_bend.h"

namespace ironlane {
namespace {

/// The exponent at which exponential fog leaves less than one step of a colour channel.
constexpr float opaqueFogExponent = 5.6f;

// Exponential fog lets exp(-depth * density) of the colour through, so a density of 0.02 hides
// everything from 5.6 / 0.02 = 280 metres; the squared form does so from about 118. Without fog
// the limit is infinite and drops nothing.
float depthOfFullFog(const Fog& fog) {
    switch (fog.enabled ? fog.mode : FogMode::None) {
    case FogMode::Linear: return fog.end;
    case FogMode::Exponential: return opaqueFogExponent / fog.density;
    case FogMode::ExponentialSquared: return std::sqrt(opaqueFogExponent) / fog.density;
    case FogMode::None: break;
    }
    return std::numeric_limits<float>::infinity();
}

std::uint64_t serialOf(const std::shared_ptr<const Texture>& texture) {
    return texture ? texture->serial() : 0;
}

// The state that must match for two meshes to share a draw, apart from backing and reflectivity,
// which `canShareDraw` compares itself. A new material property that affects drawing belongs in
// one of the two, or unlike meshes would be merged.
auto commonState(const Material& material) {
    return std::tuple(serialOf(material.texture), serialOf(material.reflection), material.blend, material.lit,
                      material.twoSided, material.decal, material.onTop, material.bends, material.scroll.x,
                      material.scroll.y, material.tiling.x, material.tiling.y);
}

// The order of the names is the order of drawing, and `drawsBefore` compares them by it.
enum class Pass { Solid, Decal, SeeThrough, SolidOnTop, SeeThroughOnTop };

Pass passOf(const Material& material) {
    const bool solid = material.blend == Material::Blend::Opaque;
    if (material.onTop) return solid ? Pass::SolidOnTop : Pass::SeeThroughOnTop;
    return solid ? Pass::Solid : material.decal ? Pass::Decal : Pass::SeeThrough;
}

bool drawsBefore(const DrawList::Item& one, const DrawList::Item& other) {
    const Pass pass = passOf(*one.material);
    if (pass != passOf(*other.material)) return pass < passOf(*other.material);
    // Holds for both on-top passes too, including the solid one.
    if (pass > Pass::Decal) return one.depth > other.depth;
    const auto place = [](const DrawList::Item& item) {
        // False sorts before true, so small meshes come first and sit together for merging. Among
        // equal states the nearest is drawn first.
        return std::tuple(!item.isSmall(), commonState(*item.material), item.depth);
    };
    return place(one) < place(other);
}

/// How far the box reaches along `direction`, from the origin.
float reach(const Bounds& box, Vector3 direction) {
    return dot(box.centre(), direction) + dot(box.size(), abs(direction)) / 2;
}

}  // namespace

Bounds transformed(const Bounds& box, const Matrix4& matrix) {
    if (box.isEmpty()) return box;
    const Vector3 centre = matrix * Vector4(box.centre(), 1);
    const Vector3 half = box.size() / 2.0f;
    // The absolute matrix columns give the new half extents without visiting eight corners: a 2 by
    // 1 by 4 box turned a quarter about y gets halves of 2, 0.5 and 1.
    const Vector3 extent = abs(matrix[0]) * half.x + abs(matrix[1]) * half.y + abs(matrix[2]) * half.z;
    return {centre - extent, centre + extent};
}

bool canShareDraw(const Material& one, const Material& other) {
    return commonState(one) == commonState(other) && one.backing == other.backing &&
           one.reflectivity == other.reflectivity;
}

DrawList::DrawList(const View& view) : view(view), fogDepth(depthOfFullFog(view.fog)) {
    // A point is inside when -w <= x, y, z <= w in clip space; each side of that becomes a plane
    // made of the last row plus or minus another. Only the sign of the result is used, so the
    // planes aren't normalized.
    const Matrix4 rows = transpose(view.worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

void DrawList::add(const Mesh& mesh, const Material& material, const Matrix4& toWorld) {
    // A mirror can't be drawn into its own picture.
    if (mesh.data().indices.empty() || (view.mirrored && material.reflection)) return;
    const Bounds box = transformed(mesh.bounds(), toWorld);
    // The box's smallest depth: one from 10 to 14 metres ahead reaches -10 along the backward
    // direction, which gives 10.
    const float nearestDepth = -reach(box, -view.forward) - dot(view.eye, view.forward);
    if (nearestDepth > fogDepth && !material.onTop) return;
    if (isInSight(view.bent && material.bends ? bent(box) : box))
        items.push_back({&mesh, &material, toWorld, view.depthOf(box.centre())});
}

Bounds DrawList::bent(const Bounds& box) const {
    // The shift is greatest at the ends, and least level with the camera.
    Bounds around;
    const Vector3 centre = box.centre();
    for (const float z : {box.min.z, clamp(view.curveZ, box.min.z, box.max.z), box.max.z})
        around.include(bendPoint({centre.x, centre.y, z}, view.curve, view.curveZ));
    const Vector3 half = box.size() / 2.0f;
    // The samples follow only the box's middle line, so its half width and height are added back,
    // enlarged for the roll. Halves of 2 and 1 with a tilt of 0.1 give margins of 2.1 and 1.2.
    const float tilt = std::min(std::abs(bendRoll(box.max.z, view.curve, view.curveZ)), 1.0f);
    const Vector3 margin(half.x + half.y * tilt, half.y + half.x * tilt, 0);
    return {around.min - margin, around.max + margin};
}

bool DrawList::isInSight(const Bounds& box) const {
    // Drops a box only when it lies wholly behind one plane, so one near a corner of the view may
    // be kept although it is out of sight.
    return std::ranges::all_of(planes, [&](Vector4 plane) { return reach(box, plane) + plane.w >= 0; });
}

const std::vector<DrawList::Item>& DrawList::sorted() {
    // Stable, so that equal items keep the order in which they were added.
    std::ranges::stable_sort(items, drawsBefore);
    return items;
}

}  // namespace ironlane
