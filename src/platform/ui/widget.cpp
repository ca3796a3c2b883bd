/*
 * Handles what a widget does apart from its geometry: showing, hit testing, tweens and drawing.
 * Changes of visibility or order are stored first and then passed to the parent, if there is one.
 * Drawing sets up transform, tint and cut before the virtual `paint`, so a subclass paints in its
 * own coordinates.
 */
#include "platform/ui/widget.h"

#include <utility>

#include "platform/ui/painter.h"
#include "platform/ui/screen.h"

namespace ironlane::ui {
namespace {

/// A sector of at most half a turn that covers that part of a box. Turns count clockwise from the top.
Outline sector(Vector2 size, float fromTurn, float toTurn) {
    // Four steps turn at most 45 degrees each, so the chords stay beyond 0.92 of the radius. The
    // radius is the box's whole diagonal and the corners lie at half of it, so the chords never
    // cut into the box.
    constexpr int steps = 4;
    Outline points{size / 2.0f};
    for (int step = 0; step <= steps; ++step) {
        const float angle = lerp(fromTurn, toTurn, static_cast<float>(step) / steps) * 2 * pi;
        points.push_back(size / 2.0f + Vector2(std::sin(angle), -std::cos(angle)) * length(size));
    }
    return points;
}

}  // namespace

void Widget::tearDown() {
    removeFromParent();
}

void Widget::removeFromParent() {
    if (above) above->removeChild(*this);
}

bool Widget::isOnScreen() const {
    return isInside(screen().root()) || isInside(screen().overlay());
}

bool Widget::isInside(const Widget& ancestor) const {
    return this == &ancestor || (above && above->isInside(ancestor));
}

void Widget::announce(bool onScreen) {
    onScreen ? onAddedToScreen() : onRemovedFromScreen();
}

void Widget::setVisible(bool visible) {
    if (std::exchange(switchedOn, visible) != visible && above) above->childChanged();
}

void Widget::setOnPage(bool shown) {
    if (std::exchange(onPage, shown) != shown && above) above->childChanged();
}

bool Widget::isShownOnScreen() const {
    // The topmost ancestor has no parent to ask, so it must itself be the root or the overlay.
    return isShown() && (above ? above->isShownOnScreen() : isOnScreen());
}

void Widget::setSortingOrder(int sortingOrder) {
    if (std::exchange(order, sortingOrder) != sortingOrder && above) above->setChildIndex(*this, above->childCount());
}

void Widget::setEnabled(bool enabled) {
    // Overwrites both flags, whatever `setGreyed` or `setTouchable` had chosen before.
    grey = !enabled;
    takesTouches = enabled;
}

Widget* Widget::hitTest(Vector2 point) {
    // A fully transparent or empty-filled widget counts as not drawn, yet still stops touches if
    // it is opaque or has a click or touch-begin handler.
    const bool drawn = colouring.a > 0 && amount > 0 && showsSomething();
    const bool stops = solid || drawn || !onClick.empty() || !onTouchBegin.empty();
    return stops && Rect{0, 0, extent.x, extent.y}.contains(point) ? this : nullptr;
}

Motion& Widget::moveTo(Vector2 target, float seconds) {
    // `from` is read now, when the tween is requested, not at its first step.
    return Motion::start(*this, seconds, [=, this, from = position()](float t) { setPosition(mix(from, target, t)); });
}

Motion& Widget::fadeTo(float target, float seconds) {
    return Motion::start(*this, seconds, [=, this, from = alpha()](float t) { setAlpha(lerp(from, target, t)); });
}

Motion& Widget::rotateTo(float degrees, float seconds) {
    return Motion::start(*this, seconds,
                         [=, this, from = rotation()](float t) { setRotation(std::lerp(from, degrees, t)); });
}

void Widget::draw(Painter& painter) {
    if (!isShown() || colouring.a <= 0 || amount <= 0) return;
    // Once the painter postpones the widget, nothing of it is drawn in this call.
    if (effect == Effect::Topmost && painter.postpone(*this)) return;
    const Painter::Scope scope(painter);
    painter.transform(toParent());
    painter.tint(colouring, grey);
    if (amount < 1) applyCut(painter);
    if (effect == Effect::Glass) painter.drawGlass(paintedRect(), radius);
    paint(painter);
}

Rect Widget::paintedRect() const {
    // At a fill of 0.25 a squeezed widget 200 wide paints a rectangle 50 wide; other cuts keep the
    // full rectangle and clip it.
    return {0, 0, extent.x * (cut == Cut::Squeeze ? amount : 1), extent.y};
}

void Widget::applyCut(Painter& painter) const {
    const Vector2 part = extent * amount;
    switch (cut) {
    // Needs no clip, since `paintedRect` has already narrowed the rectangle.
    case Cut::Squeeze: return;
    case Cut::Right: return painter.clip(outlineOf({0, 0, part.x, extent.y}));
    case Cut::Left: return painter.clip(outlineOf({extent.x - part.x, 0, part.x, extent.y}));
    case Cut::Down: return painter.clip(outlineOf({0, 0, extent.x, part.y}));
    case Cut::Up: return painter.clip(outlineOf({0, extent.y - part.y, extent.x, part.y}));
    case Cut::Clockwise:
    case Cut::Anticlockwise: {
        // A quarter fill covers turns 0 to 0.25 clockwise, or -0.25 to 0 anticlockwise, so both
        // grow from the top.
        const float start = cut == Cut::Clockwise ? 0 : -amount;
        // Only convex outlines clip, so more than half a turn is drawn by leaving out the rest.
        if (amount <= 0.5f) return painter.clip(sector(extent, start, start + amount));
        // At 0.75 clockwise the sector left out runs from 0.75 to 1.
        return painter.clip(sector(extent, start + amount, start + 1), true);
    }
    }
}

}  // namespace ironlane::ui
