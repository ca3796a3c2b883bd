#pragma once

#include <array>
#include <string>

#include "platform/math/color.h"
#include "platform/ui/affine.h"
#include "platform/ui/motion.h"

namespace ironlane::ui {

class Painter;
class Panel;

/// A length that follows the parent's.
struct Length {
    float units = 0;
    float share = 0;  ///< Of the parent's length, 0..1.

    float in(float parent) const { return units + share * parent; }
};

/// How a widget sits in its parent along one axis.
struct Placing {
    Length anchor;    ///< A point of the parent.
    float align = 0;  ///< The point of the widget that lies there: 0 its start, 1 its end.
    Length size;
    bool fitsContent = false;
};

/// The way a widget fills as its `fillAmount` grows. `Squeeze` narrows an image or shape instead of cutting it.
enum class Cut { Squeeze, Right, Left, Up, Down, Clockwise, Anticlockwise };

/// `Topmost` draws above every window; `Glass` shows what is behind it, blurred.
enum class Effect { None, Topmost, Glass };

/// Anything on the UI. Lengths are UI units, y runs down, and a position is that of the top left corner in the parent.
/// Made with `make<T>()` or `Packages::create`; `destroyNow` removes and disposes it.
class Widget : public Object {
public:
    std::any data;  ///< For the game's own use; a layout's `data` is a `std::string`.

    /// Touch events rise from the touched widget through its ancestors; `screen().touchPoint()` tells where.
    HandlerList<> onClick;
    HandlerList<> onTouchBegin;
    HandlerList<> onTouchMove;
    HandlerList<> onTouchEnd;
    /// Before any `onTouchBegin`, from the outermost ancestor inward.
    HandlerList<> onTouchCapture;
    /// Its own position or size has changed.
    HandlerList<> onBoundsChanged;

    const std::string& name() const { return label; }
    void setName(std::string name) { label = std::move(name); }
    Panel* parent() const { return above; }
    /// Takes it out without disposing it.
    void removeFromParent();
    bool isOnScreen() const;
    /// True for the widget itself too.
    bool isInside(const Widget& ancestor) const;

    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }

    Vector2 position() const;
    float x() const { return position().x; }
    float y() const { return position().y; }
    /// Setting a coordinate frees that axis from its layout's anchor.
    void setPosition(Vector2 position);
    void setX(float x) { moveAlong(0, x); }
    void setY(float y) { moveAlong(1, y); }
    void setCentre(Vector2 centre) { setPosition(centre - size() / 2.0f); }

    Vector2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// The size times the scale.
    Vector2 actualSize() const { return size() * scaling; }
    /// It stays anchored: a widget placed from the bottom grows upward.
    void setSize(Vector2 size);
    void setWidth(float width) { resizeAlong(0, width); }
    void setHeight(float height) { resizeAlong(1, height); }

    /// Axis 0 is x, 1 is y.
    const Placing& placing(int axis) const { return placings[axis]; }
    void setPlacing(int axis, const Placing& placing);
    /// Takes the parent's size and keeps following it.
    void fillParent();
    /// Goes to the parent's centre and stays there.
    void centreInParent();
    /// An offset on top of the placing, which pages and transitions use.
    Vector2 shift() const { return shifted; }
    void setShift(Vector2 shift);

    /// What it scales and turns about, in fractions of its size. It has no effect on the position.
    Vector2 pivot() const { return pivotPoint; }
    void setPivot(Vector2 pivot) { pivotPoint = pivot; }
    Vector2 scale() const { return scaling; }
    void setScale(Vector2 scale) { scaling = scale; }
    void setScale(float scale) { scaling = Vector2(scale); }
    /// Degrees, clockwise.
    float rotation() const { return angles.z; }
    void setRotation(float degrees) { angles.z = degrees; }
    /// Degrees about the screen's x and y axes.
    Vector2 tilt() const { return {angles.x, angles.y}; }
    void setTilt(Vector2 degrees) { angles = {degrees, angles.z}; }

    /// Points of its own have their origin at its top left corner.
    Vector2 localToRoot(Vector2 point) const { return toRoot()(point); }
    Vector2 rootToLocal(Vector2 point) const { return toRoot().undo(point); }
    Vector2 centreInRoot() const { return localToRoot(size() / 2.0f); }
    /// Its top left corner, and its centre, as points of any other widget.
    Vector2 positionIn(const Widget& other) const { return other.rootToLocal(localToRoot({})); }
    Vector2 centreIn(const Widget& other) const { return other.rootToLocal(centreInRoot()); }
    Rect boundsInRoot() const;
    Affine toParent() const;
    Affine toRoot() const;

    bool visible() const { return switchedOn; }
    void setVisible(bool visible);
    /// Visible, and not hidden by a controller's page.
    bool isShown() const { return switchedOn && onPage; }
    /// On the screen and shown, as are all its ancestors.
    bool isShownOnScreen() const;
    void setOnPage(bool shown);

    float alpha() const { return colouring.a; }
    void setAlpha(float alpha) { colouring.a = alpha; }
    /// Multiplies its colours and those of all in it.
    void setTint(Color tint) { colouring = {Vector3(tint), colouring.a}; }
    bool greyed() const { return grey; }
    void setGreyed(bool greyed) { grey = greyed; }
    float fillAmount() const { return amount; }
    void setFillAmount(float fraction) { amount = clamp01(fraction); }
    void setCut(Cut way) { cut = way; }
    void setEffect(Effect shader) { effect = shader; }
    /// Rounds a shape, and the outline of a widget that serves as a mask.
    float cornerRadius() const { return radius; }
    void setCornerRadius(float units) { radius = units; }

    /// Among siblings a higher order is always in front.
    int sortingOrder() const { return order; }
    void setSortingOrder(int sortingOrder);

    /// An untouchable widget, and all in it, lets touches through.
    bool touchable() const { return takesTouches; }
    void setTouchable(bool touchable) { takesTouches = touchable; }
    /// An opaque widget stops touches anywhere in its rectangle; so does one that draws something there, and one with a
    /// click or touch handler.
    bool opaque() const { return solid; }
    void setOpaque(bool opaque) { solid = opaque; }
    /// A disabled widget is greyed and untouchable.
    bool enabled() const { return takesTouches && !grey; }
    void setEnabled(bool enabled);
    /// The front-most widget that stops a touch at that point of its own.
    virtual Widget* hitTest(Vector2 point);
    /// Acts as if clicked, without the look or the sound of a press.
    virtual void click() { onClick(); }

    /// A label's text; for a panel, button or bar that of its child "title".
    virtual std::string text() const { return {}; }
    virtual void setText(std::string /*text*/) {}
    /// Shows that text of the game, now and after every `translate`.
    virtual void setTextId(int /*id*/) {}
    /// Rewrites the texts that were given by id.
    virtual void translate(const std::string& /*language*/) {}
    /// What an image or loader shows; for a panel or button what its child "icon" shows.
    virtual void setIcon(const std::string& /*url*/) {}

    // Tweens from the present value, easing out unless told otherwise.
    Motion& moveTo(Vector2 position, float seconds);
    Motion& fadeTo(float alpha, float seconds);
    Motion& rotateTo(float degrees, float seconds);

    /// Draws it with its transform, colours and cut.
    void draw(Painter& painter);
    /// Carries out the arranging that has been asked for. Reading a position or size does so too.
    static void settle();

protected:
    friend class Panel;
    friend class Screen;

    void tearDown() override;
    /// Draws what it shows, in its own coordinates.
    virtual void paint(Painter&) {}
    /// Whether `paint` has anything to draw.
    virtual bool showsSomething() const { return false; }
    /// Whether `paint` covers every pixel of its rectangle opaquely, at least one pixel in from its edges.
    virtual bool coversItsRect() const { return false; }
    /// The rectangle to paint, which `Cut::Squeeze` narrows.
    Rect paintedRect() const;

    virtual void onResized() {}
    virtual void onAddedToScreen() {}
    virtual void onRemovedFromScreen() {}
    /// A touch on it or on something in it began, or ended or turned into a drag.
    virtual void onPressed(bool /*down*/) {}
    /// A finger clicked it or something in it.
    virtual void onTapped() { click(); }

    /// Asks for one `arrange` before the next use of any position or size.
    void requestArrange();
    virtual void arrange() {}
    /// Reports the size of its content, which the axes that fit their content take.
    void fitTo(Vector2 content);
    bool fitsContent() const { return placings[0].fitsContent || placings[1].fitsContent; }

private:
    void moveAlong(int axis, float coordinate);
    void resizeAlong(int axis, float length);
    void place();
    void applyCut(Painter& painter) const;
    virtual void announce(bool onScreen);

    std::string label;
    Panel* above = nullptr;  ///< A panel lets go of its children as it is destroyed, so this never dangles.

    std::array<Placing, 2> placings;
    Vector2 placed;  ///< Where the placings put it.
    Vector2 extent;
    Vector2 shifted;
    Vector2 pivotPoint{0.5f};
    Vector2 scaling{1};
    Vector3 angles;  ///< Degrees about x, y and z.

    Color colouring = Colors::white;  ///< Tint and alpha.
    float amount = 1;
    float radius = 0;
    Cut cut = Cut::Squeeze;
    Effect effect = Effect::None;
    int order = 0;

    bool switchedOn = true;
    bool onPage = true;
    bool grey = false;
    bool takesTouches = true;
    bool solid = false;
    bool awaitsArrange = false;
    bool guest = false;  ///< Added to its component by the layout that uses that component.
};

}  // namespace ironlane::ui
