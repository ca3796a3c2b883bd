#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace ironlane {

/// A see-through ribbon through a list of points. The texture's v runs along it, one unit a metre.
class LineRenderer final : public Renderer {
public:
    LineRenderer();

    std::vector<Vector3> points;
    bool worldSpace = true;     ///< Otherwise the points are local to the object.
    bool flat = false;          ///< Lies level instead of facing the camera.
    float width = 0.2f;         ///< Metres.
    std::vector<Color> colors;  ///< Spread evenly from the first point to the last; white when empty.

    void loadFields(const Fields& fields) override;
    void submit(DrawList& list) override;

private:
    Mesh ribbon;
};

}  // namespace ironlane
