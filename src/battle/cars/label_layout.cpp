/*
 * Finds room on the screen for one label at a time. Each label placed joins the taken boxes, so
 * earlier calls get first pick and the order of calls decides who gives way.
 */
#include "battle/cars/label_layout.h"

#include <algorithm>

namespace ironlane {
namespace {

/// A label set exactly a gap away is clear, whatever the rounding.
constexpr float gapTolerance = 0.99f;

}  // namespace

bool LabelLayout::Box::crowds(const Box& other, float gap) const {
    return min.x < other.max.x + gap && other.min.x < max.x + gap && min.y < other.max.y + gap &&
           other.min.y < max.y + gap;
}

Vector2 LabelLayout::inside(Vector2 centre, Vector2 half) const {
    // The centre must stay half a label from each edge. A label larger than the area leaves no
    // such range, which std::clamp does not allow, so it is centred on that axis.
    const Vector2 lowest = area.min + half;
    const Vector2 highest = area.max - half;
    const Vector2 middle = (area.min + area.max) / 2.0f;
    return {lowest.x <= highest.x ? std::clamp(centre.x, lowest.x, highest.x) : middle.x,
            lowest.y <= highest.y ? std::clamp(centre.y, lowest.y, highest.y) : middle.y};
}

std::optional<Vector2> LabelLayout::place(Vector2 wanted, Vector2 half, float reach) {
    const Vector2 start = inside(wanted, half);
    std::vector<Vector2> spots{start};
    // Beside a box spanning x 100 to 200, with a gap of 16 and a half width of 30, the centres
    // tried are 54 and 246.
    for (const Box& box : taken) {
        for (const Vector2& spot :
             {Vector2{box.min.x - gap - half.x, start.y}, Vector2{box.max.x + gap + half.x, start.y},
              Vector2{start.x, box.max.y + gap + half.y}, Vector2{start.x, box.min.y - gap - half.y}})
            spots.push_back(inside(spot, half));
    }
    const auto isClear = [&](Vector2 spot) {
        const Box box = Box::around(spot, half);
        return std::ranges::none_of(taken, [&](const Box& other) { return box.crowds(other, gap * gapTolerance); });
    };
    std::optional<Vector2> best;
    for (const Vector2& spot : spots) {
        // Reach counts from the spot already pulled inside the area, not from the wanted one.
        if (distance(spot, start) > reach || !isClear(spot)) continue;
        if (!best || distance(spot, start) < distance(*best, start)) best = spot;
    }
    // A label that found no spot takes up no room.
    if (best) taken.push_back(Box::around(*best, half));
    return best;
}

}  // namespace ironlane
