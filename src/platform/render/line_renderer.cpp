/*
 * Rebuilds a ribbon mesh on each submit, with a pair of vertices for each point, and adds it to
 * the view's draw list.
 */
#include "platform/render/line_renderer.h"

#include "platform/math/gradient.h"
#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"

namespace ironlane {

LineRenderer::LineRenderer() {
    useSeeThroughMaterial();
}

void LineRenderer::loadFields(const Fields& fields) {
    Renderer::loadFields(fields);
    fields.read("points", points);
    fields.read("worldSpace", worldSpace);
    fields.read("flat", flat);
    fields.read("width", width);
    fields.read("colors", colors);
}

void LineRenderer::submit(DrawList& list) {
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    // Vertices are built in world space, since the mesh is added without a matrix.
    const auto at = [&](std::size_t index) {
        return worldSpace ? points[index] : object().pointToWorld(points[index]);
    };
    MeshData& mesh = ribbon.rebuild();
    float travelled = 0;
    for (std::size_t index = 0; index <= last; ++index) {
        const Vector3 point = at(index);
        const Vector3 before = at(index > 0 ? index - 1 : 0);
        // Runs from the previous point to the next, so a corner is joined along the average
        // direction; the two ends use their only neighbour.
        const Vector3 along = at(std::min(index + 1, last)) - before;
        // Perpendicular to both the line and the direction to the eye, or to up for a flat ribbon.
        const Vector3 side = normalized(cross(flat ? Axis::up : list.view.eye - point, along)) * (width / 2);
        const Color color = sampleGradient(colors, static_cast<float>(index) / static_cast<float>(last), Colors::white);
        // Adds 0 at the first point; points at 0, 3 and 5 metres get those values as v.
        travelled += distance(before, point);
        mesh.vertices.push_back({.position = point + side, .color = color, .uv = {1, travelled}});
        mesh.vertices.push_back({.position = point - side, .color = color, .uv = {0, travelled}});
        mesh.joinLastPairs();
    }
    list.add(ribbon, *sharedMaterial());
}

}  // namespace ironlane
