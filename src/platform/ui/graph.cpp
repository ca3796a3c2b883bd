#include "platform/ui/graph.h"

#include "platform/ui/painter.h"

namespace ironlane::ui {

void Graph::paint(Painter& painter) {
    const Rect rect = paintedRect();
    // Under a border the fill keeps back from the edge, where it would show through the soft pixels.
    const float inset = borderColor.a >= 1 ? border / 2 : 0;
    if (topColor.a > 0 || bottomColor.a > 0) {
        painter.drawRounded({inset, inset, rect.width - 2 * inset, rect.height - 2 * inset}, cornerRadius() - inset, 0,
                            topColor, bottomColor);
    }
    if (border > 0) painter.drawRounded(rect, cornerRadius(), border, borderColor, borderColor);
}

bool Graph::coversItsRect() const {
    return topColor.a >= 1 && bottomColor.a >= 1 && cornerRadius() <= 0 && (border <= 0 || borderColor.a >= 1);
}

}  // namespace ironlane::ui
