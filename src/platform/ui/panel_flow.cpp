/*
 * Lines up a panel's shown children and works out how far they reach. A change of children, size
 * or flow asks for an arrange, which places the children by the flow's kind and ends in
 * setContentSize, where the panel's own size and its scroller follow. Column and row share one
 * routine that differs only in the axis; the grid breaks its children into rows and places each as
 * a line.
 */
#include <span>

#include "platform/ui/panel.h"

namespace ironlane::ui {
namespace {

/// Lets a grid hold as many columns as its author counted, whatever the rounding.
constexpr float slack = 0.5f;

void startAt(Widget& child, int axis, float start) {
    Placing placing = child.placing(axis);
    // Leaves a child alone when it already stands there, so arranging again without a change sets
    // no placings.
    if (placing.anchor.units == start && placing.anchor.share == 0 && placing.align == 0) return;
    placing.anchor = {start};
    placing.align = 0;
    child.setPlacing(axis, placing);
}

float lengthOf(std::span<Widget* const> line, int axis, float gap) {
    // Begins one gap short because the loop adds a gap for every child: 30 and 40 with a gap of 10
    // give 80.
    float length = line.empty() ? 0 : -gap;
    for (const Widget* child : line) length += child->size()[axis] + gap;
    return length;
}

/// Places them one after another, and returns their greatest size across.
float placeLine(std::span<Widget* const> line, int axis, float start, float gap) {
    float across = 0;
    for (Widget* child : line) {
        startAt(*child, axis, start);
        start += child->size()[axis] + gap;
        across = std::max(across, child->size()[1 - axis]);
    }
    return across;
}

}  // namespace

void Panel::setFlow(const Flow& flow) {
    lining = flow;
    requestArrange();
}

Vector2 Panel::contentSize() const {
    // The reach is only brought up to date by arranging, so the panel settles before it is read.
    settle();
    return reach;
}

void Panel::setContentSize(Vector2 size) {
    reach = size;
    fitTo(size);
    // Comes after the new reach and size are in, since the scroll offset has to fit them.
    if (scrolling) scrolling->keepInRange();
}

void Panel::childChanged() {
    if (lining.kind != Flow::Kind::None || scrolling || fitsContent()) requestArrange();
}

void Panel::onResized() {
    if (behind) behind->setSize(extent);
    // Walks a copy, so the list may change while children are placed.
    for (Widget* child : children()) child->place();
    childChanged();
}

void Panel::arrange() {
    std::vector<Widget*> shown = below;
    // Hidden children take neither room nor a gap.
    std::erase_if(shown, [](const Widget* child) { return !child->isShown(); });
    switch (lining.kind) {
    case Flow::Kind::Row: return setContentSize(lineUp(0, shown));
    case Flow::Kind::Column: return setContentSize(lineUp(1, shown));
    case Flow::Kind::Grid: return setContentSize(lineUpGrid(shown));
    case Flow::Kind::None: break;
    }
    Vector2 corner;
    for (const Widget* child : shown) {
        for (int axis : {0, 1}) {
            // A child that follows this panel's size must not decide it.
            const Placing& placing = child->placings[axis];
            const float length = placing.size.units;
            // Such a child counts with its fixed units alone. Its present edge moves with the
            // panel, so counting that would let the panel hold itself open and keep it from
            // shrinking.
            const bool follows = placings[axis].fitsContent && (placing.anchor.share != 0 || placing.size.share != 0);
            corner[axis] = std::max(corner[axis], follows ? length : child->placed[axis] + child->extent[axis]);
        }
    }
    setContentSize(corner + lining.padding);
}

Vector2 Panel::lineUp(int axis, const std::vector<Widget*>& shown) {
    Vector2 content;
    content[axis] = lengthOf(shown, axis, lining.gap[axis]) + 2 * lining.padding;
    // With an extent of 300, a line of 80 and padding 10, 200 are spare; a justify of 0.5 starts
    // the line at 110. Content that is too long leaves nothing spare and starts at the padding.
    const float spare = std::max(0.0f, extent[axis] - content[axis]);
    content[1 - axis] = placeLine(shown, axis, lining.padding + spare * lining.justify, lining.gap[axis]);
    return content;
}

Vector2 Panel::lineUpGrid(const std::vector<Widget*>& shown) {
    // One gap is taken off in advance because every row adds one, which puts the first row exactly
    // at the padding.
    Vector2 content(0, lining.padding - (shown.empty() ? 0 : lining.gap.y));
    for (std::span rest(shown); !rest.empty();) {
        // A row takes at least one child, even one wider than the panel, so the loop moves on.
        // Three of 30 with gaps of 10 need 110 and still fit an extent of 109.8 thanks to the
        // slack.
        std::size_t count = 1;
        while (count < rest.size() && lengthOf(rest.first(count + 1), 0, lining.gap.x) <= extent.x + slack) ++count;
        const auto row = rest.first(count);
        const float width = lengthOf(row, 0, lining.gap.x);
        content.y += lining.gap.y;
        for (Widget* child : row) startAt(*child, 1, content.y);
        // Sets the places along the row and moves down by its tallest child.
        content.y += placeLine(row, 0, (extent.x - width) * lining.justify, lining.gap.x);
        content.x = std::max(content.x, width);
        rest = rest.subspan(count);
    }
    return content + Vector2(0, lining.padding);
}

}  // namespace ironlane::ui
