#pragma once

#include <optional>
#include <vector>

#include "platform/math/vector.h"

namespace ironlane {

/// Places labels on the screen one after another, each as near its own spot as it can be while it stays inside the
/// free area and keeps a gap to what is already there. Whatever is placed first keeps its spot.
class LabelLayout {
public:
    static constexpr float sideMargin = 12;  ///< UI units that what floats over a car keeps from the screen's sides.

    struct Box {
        Vector2 min;
        Vector2 max;

        static Box around(Vector2 centre, Vector2 half) { return {centre - half, centre + half}; }
        /// Nearer than `gap` on both axes.
        bool crowds(const Box& other, float gap) const;
    };

    LabelLayout(Box area, float gap) : area(area), gap(gap) {}

    /// Something that no label may cover.
    void keepClearOf(const Box& box) { taken.push_back(box); }
    /// Where a label of that half size goes: its spot moved into the area, or beside one thing in its way; nothing when
    /// it would have to leave that place by more than `reach`.
    std::optional<Vector2> place(Vector2 wanted, Vector2 half, float reach);

private:
    /// Inside the area; a label too big for it keeps to its middle.
    Vector2 inside(Vector2 centre, Vector2 half) const;

    Box area;
    float gap;
    std::vector<Box> taken;
};

}  // namespace ironlane
