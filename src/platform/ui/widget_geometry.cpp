/*
 * Works out where widgets lie. Setters of position and size rewrite the placings, and `place`
 * resolves these against the parent's extent, notifying others only if the result differs.
 * Arranging is put off in a global list that `settle` empties before a position or size is read.
 * Transforms are not stored but built on each request.
 */
#include <utility>

#include "platform/scene/globals.h"
#include "platform/ui/screen.h"
#include "platform/ui/widget.h"

namespace ironlane::ui {
namespace {

struct Unarranged {
    std::vector<Ref<Widget>> widgets;
    bool settling = false;
};

}  // namespace

void Widget::requestArrange() {
    // The flag keeps a widget from being listed twice before its `arrange` runs.
    if (!std::exchange(awaitsArrange, true)) global<Unarranged>().widgets.emplace_back(this);
}

void Widget::settle() {
    Unarranged& pending = global<Unarranged>();
    // An `arrange` that reads a position or size comes back here; the flag makes that inner call
    // return at once, so it reads the values as they stand.
    if (pending.widgets.empty() || std::exchange(pending.settling, true)) return;
    while (!pending.widgets.empty()) {
        // The list is emptied first, so requests made meanwhile form another round. Rounds go on
        // until nobody asks, so an `arrange` must not request again every time.
        for (Widget* widget : std::exchange(pending.widgets, {})) {
            if (!widget) continue;
            // Cleared before the call, so that `arrange` can ask for another round.
            widget->awaitsArrange = false;
            widget->arrange();
        }
    }
    pending.settling = false;
}

Vector2 Widget::position() const {
    settle();
    return placed + shifted;
}

Vector2 Widget::size() const {
    settle();
    return extent;
}

void Widget::setPosition(Vector2 position) {
    for (int axis : {0, 1})
        placings[axis] = {{position[axis] - shifted[axis]}, 0, placings[axis].size, placings[axis].fitsContent};
    place();
}

void Widget::moveAlong(int axis, float coordinate) {
    // The shift is taken off because `position` adds it: x = 100 with a shift of 20 stores 80 and
    // reads back as 100.
    placings[axis].anchor = {coordinate - shifted[axis]};
    placings[axis].align = 0;
    place();
}

void Widget::setSize(Vector2 size) {
    // Leaving out the last member turns `fitsContent` off, so a later `fitTo` does not undo the
    // size.
    for (int axis : {0, 1}) placings[axis] = {placings[axis].anchor, placings[axis].align, {size[axis]}};
    place();
}

void Widget::resizeAlong(int axis, float length) {
    placings[axis].size = {length};
    placings[axis].fitsContent = false;
    place();
}

void Widget::setPlacing(int axis, const Placing& placing) {
    placings[axis] = placing;
    if (placing.fitsContent) requestArrange();
    place();
}

void Widget::fillParent() {
    placings.fill({.size = {0, 1}});
    place();
}

void Widget::centreInParent() {
    for (Placing& placing : placings) {
        placing.anchor = {0, 0.5f};
        placing.align = 0.5f;
    }
    place();
}

void Widget::setShift(Vector2 shift) {
    // A shift bypasses `place`, so handlers hear of it but the parent does not.
    if (std::exchange(shifted, shift) != shift && !onBoundsChanged.empty()) onBoundsChanged();
}

void Widget::fitTo(Vector2 content) {
    for (int axis : {0, 1}) {
        if (placings[axis].fitsContent) placings[axis].size = {content[axis]};
    }
    place();
}

void Widget::place() {
    const Vector2 oldPlace = placed, oldExtent = extent;
    // Without a parent it stretches as it would on the root. The root itself never stretches.
    const bool stretches = placings[0].size.share != 0 || placings[1].size.share != 0;
    const Vector2 room = above ? above->extent : stretches ? screen().root().extent : Vector2();
    for (int axis : {0, 1}) {
        const Placing& placing = placings[axis];
        // The extent comes first, as the alignment needs it. In a parent 200 wide, an anchor share
        // of 1, an align of 1 and 50 units of size give extent 50 and place 150.
        extent[axis] = std::max(0.0f, placing.size.in(room[axis]));
        placed[axis] = placing.anchor.in(room[axis]) - placing.align * extent[axis];
    }
    if (placed == oldPlace && extent == oldExtent) return;
    if (extent != oldExtent) onResized();
    // A parent that has a flow is told of a new size but not of a mere move.
    if (above && (extent != oldExtent || above->lining.kind == Flow::Kind::None)) above->childChanged();
    if (!onBoundsChanged.empty()) onBoundsChanged();
}

Affine Widget::toParent() const {
    Affine map{{scaling.x, 0}, {0, scaling.y}};
    if (angles != Vector3()) {
        const Vector3 turn = angles * radiansPerDegree;
        const Affine spin{{std::cos(turn.z), std::sin(turn.z)}, {-std::sin(turn.z), std::cos(turn.z)}};
        // A tilted plane, seen from far away.
        const Affine lean{{std::cos(turn.y), 0}, {std::sin(turn.x) * std::sin(turn.y), std::cos(turn.x)}};
        // The rightmost map acts first: scale, then spin, then lean.
        map = lean * spin * map;
    }
    // `position` settles pending arranging, so it must come before `extent` is read directly
    // below.
    map.origin = position();
    const Vector2 centre = pivotPoint * extent;
    // Keeps the pivot in place. A 100 by 40 widget at scale 2 about its middle has its origin
    // moved by (-50, -20).
    map.origin += centre - map.direction(centre);
    if (const Scroller* scroller = above ? above->scroller() : nullptr)
        map.origin[scroller->axis()] -= scroller->offset();
    return map;
}

Affine Widget::toRoot() const {
    return above ? above->toRoot() * toParent() : toParent();
}

Rect Widget::boundsInRoot() const {
    // Building the map also settles the layout, so the `extent` read afterwards is current. All
    // four corners are mapped, since under rotation any of them may be outermost.
    const Affine map = toRoot();
    Vector2 low = map({}), high = low;
    for (const Vector2& corner : {Vector2(extent.x, 0), Vector2(0, extent.y), extent}) {
        low = min(low, map(corner));
        high = max(high, map(corner));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace ironlane::ui
