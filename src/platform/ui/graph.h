#pragma once

#include "platform/ui/widget.h"

namespace ironlane::ui {

/// A rectangle, rounded by `cornerRadius`, with a vertical gradient and a border. It stops touches.
class Graph final : public Widget {
public:
    Graph() { setOpaque(true); }

    Color topColor = Colors::clear;
    Color bottomColor = Colors::clear;
    float border = 0;  ///< Width in UI units, inside the rectangle.
    Color borderColor = Colors::white;

    void setColor(Color color) { topColor = bottomColor = color; }

private:
    void paint(Painter& painter) override;
    bool coversItsRect() const override;
};

}  // namespace ironlane::ui
