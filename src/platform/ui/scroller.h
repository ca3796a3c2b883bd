#pragma once

#include "platform/ui/motion.h"

namespace ironlane::ui {

class Panel;
class Widget;

/// Scrolls a panel's children along one axis: follows the finger, coasts, and springs back from beyond the ends.
class Scroller final : public Object {
public:
    Scroller(Panel& panel, int axis) : panel(panel), direction(axis) {}

    HandlerList<> onScroll;

    /// 0 is x, 1 is y.
    int axis() const { return direction; }
    /// How far the content has moved up or left.
    float offset() const { return travelled; }
    float contentLength() const;
    /// The largest offset at rest.
    float range() const;

    void scrollTo(float offset, bool animate = false);
    /// 0 is the start and 1 the end.
    void scrollToFraction(float fraction, bool animate = false) { scrollTo(fraction * range(), animate); }
    /// Scrolls no further than it takes to show something in the panel.
    void reveal(const Widget& widget);

    // The finger, by distances along the axis.
    void grab();
    void drag(float distance);
    void release();
    /// Still moving fast after a flick.
    bool isCoasting() const { return coasting && glide; }
    /// Comes back into range after the content or the panel has changed size.
    void keepInRange();

private:
    void setOffset(float offset);
    void halt();

    Panel& panel;  ///< Owns the scroller.
    int direction;
    float travelled = 0;
    float speed = 0;      ///< Of the finger, in units a second.
    double lastDrag = 0;  ///< Unscaled time of the last move.
    bool held = false;
    bool coasting = false;
    Ref<Motion> glide;
};

}  // namespace ironlane::ui
