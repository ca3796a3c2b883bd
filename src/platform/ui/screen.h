#pragma once

#include <string_view>

#include "platform/ui/panel.h"

namespace ironlane::ui {

class TextInput;

/// The top of the UI: scales it to the display, feeds it touches and keys, advances it and draws it.
class Screen final : public Object {
public:
    static constexpr Vector2 smallestSize{768, 1365};  ///< The root is never narrower or lower.

    Screen();

    /// Holds the game's UI.
    Panel& root() { return gameRoot; }
    /// Above everything, for the system's own things. It also works while the engine is suspended.
    Panel& overlay() { return systemRoot; }
    /// Puts a widget on the overlay at full size; until it is destroyed nothing below gets a touch.
    void showModal(Widget& widget);
    bool hasModal() const;

    /// Paints ahead what a widget of the root will need, so that its first frame on screen costs no more than others.
    /// What takes more than a share of a frame is left for the next call; true when all is painted.
    bool prepare(Widget& widget);
    /// The cameras leave out the rows that the widget hides, while it is shown, wholly opaque and upright, and spans
    /// the screen's width at its top or bottom edge; so do the game's windows, when the widget is on the overlay.
    void hideSceneUnder(Widget& widget);

    /// Pixels to a UI unit.
    float pixelScale() const { return pixels; }
    /// Between root points and pixels counted from the top left.
    Vector2 pixelToRoot(Vector2 pixel) const { return pixel / pixels; }
    Vector2 rootToPixel(Vector2 point) const { return point * pixels; }
    /// From a screen point, whose origin is at the bottom left.
    Vector2 screenToRoot(Vector2 point) const;

    /// What a touch at that root point would reach.
    Widget* hitTest(Vector2 point);
    /// The touch that is going on, or ended in this frame, began on the UI.
    bool isTouchOverUi() const { return touchOverUi; }
    Vector2 touchPoint() const { return finger; }
    /// What the latest touch began on.
    Widget* touched() const { return pressedChain.empty() ? nullptr : pressedChain.front().get(); }
    /// The widget follows the present touch until it ends.
    void startDrag(Widget& widget);

    // The finger, in root points.
    void press(Vector2 point);
    void move(Vector2 point);
    void lift(Vector2 point);
    void cancelTouch();
    /// The input that has the keyboard.
    TextInput* focus() const { return typing; }

    /// Shows a widget on the root, below `target` or above it, until a touch begins elsewhere; with `untilLift`, until
    /// that touch ends. It is then taken off the screen, and destroyed if `dispose` is set.
    void showPopup(Widget& popup, const Widget& target, bool upward = false, bool untilLift = false,
                   bool dispose = false);
    void hidePopup();

private:
    void fitDisplay();
    void readInput();
    void update();
    /// Tells the cameras which rows of the screen the widgets that hide the scene cover.
    void coverScene();
    void draw();
    void raise(HandlerList<> Widget::*event);
    void releaseButtons();
    void setFocus(TextInput* input);
    bool beginScroll(Vector2 travel);
    /// Hands the touch to the innermost scroller under the finger that `suits`.
    bool grabScroller(const std::function<bool(const Scroller&)>& suits);

    Panel gameRoot;
    Panel systemRoot;
    std::vector<Ref<Widget>> modals;
    std::vector<Ref<Widget>> sceneCovers;
    glm::ivec2 windowsCovered{};  ///< Rows at the top and bottom where the overlay hides the game's windows.
    float pixels = 1;

    std::vector<Ref<Widget>> pressedChain;  ///< The touched widget, then its ancestors.
    Vector2 finger;
    Vector2 pressPoint;
    int fingerId = -1;  ///< The platform's number of the finger being followed.
    bool touching = false;
    bool touchOverUi = false;
    bool mayClick = false;
    Ref<Scroller> scrolled;
    Ref<Widget> dragged;
    Ref<TextInput> typing;

    Ref<Widget> shownPopup;
    bool popupUntilLift = false;
    bool popupDisposes = false;
};

Screen& screen();

}  // namespace ironlane::ui
