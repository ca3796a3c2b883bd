#pragma once

#include <string_view>

#include "platform/ui/controller.h"
#include "platform/ui/scroller.h"
#include "platform/ui/transition.h"
#include "platform/ui/widget.h"

namespace ironlane::ui {

/// How a panel lines up its shown children. In a column or row they keep their own placing across it.
struct Flow {
    enum class Kind { None, Column, Row, Grid };

    Kind kind = Kind::None;
    Vector2 gap;        ///< Between columns, and between lines.
    float padding = 0;  ///< Before the first line and after the last.
    float justify = 0;  ///< Where spare room puts a column, a row or a grid's rows: 0 the start, 1 the end.
};

/// A widget with children, controllers and transitions: what a layout calls a component. Destroying it destroys them.
class Panel : public Widget {
public:
    int childCount() const { return static_cast<int>(below.size()); }
    /// From back to front. A copy, so the children may change while it is walked.
    std::vector<Widget*> children() const { return below; }
    /// Null when out of range or of another class.
    template <class T = Widget>
    T* childAt(int index) const {
        return index >= 0 && index < childCount() ? dynamic_cast<T*>(below[index]) : nullptr;
    }
    /// Also looks into the panels that the layout wrote in place. Null when missing or of another class.
    template <class T = Widget>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(find(name, false));
    }
    /// -1 for a stranger.
    int indexOf(const Widget& child) const;

    /// In front of the others of its sorting order. It leaves its former parent.
    void addChild(Widget& child) { insertChild(child, childCount()); }
    void insertChild(Widget& child, int index);
    void setChildIndex(Widget& child, int index);
    /// Takes it out without disposing it.
    void removeChild(Widget& child);

    /// These two are null when there is none of that name.
    Controller* controller(std::string_view name) const;
    Transition* transition(std::string_view name) const;
    const std::vector<Ref<Controller>>& allControllers() const { return controllers; }
    Controller& addController(std::string name, std::vector<std::string> pages);
    Transition& addTransition(std::string name, Repeat repeat = Repeat::Once, bool automatic = false);

    const Flow& flow() const { return lining; }
    void setFlow(const Flow& flow);
    /// How far the shown children reach.
    Vector2 contentSize() const;
    /// Null when it doesn't scroll.
    Scroller* scroller() const { return scrolling; }
    /// Also makes it clip. Axis 0 is x, 1 is y.
    void makeScrollable(int axis);
    bool isClipping() const { return clipping; }
    void setClipping(bool clip) { clipping = clip; }
    /// Draws, and takes touches, only inside that child's outline; when `reversed` only outside it.
    void setMask(Widget* child, bool reversed = false);
    /// Drawn behind the children at the panel's size. It is no child, and the panel owns it.
    Widget* backdrop() const { return behind; }
    void setBackdrop(Widget& widget);

    /// A group is written in place in a layout: lookups by name and paths pass through it.
    bool isGroup() const { return group; }
    void setGroup(bool isGroup) { group = isGroup; }
    /// Lets lookups by name from outside this component find that child.
    static void markGuest(Widget& child) { child.guest = true; }

    std::string text() const override;
    void setText(std::string text) override;
    void setTextId(int id) override;
    void translate(const std::string& language) override;
    void setIcon(const std::string& url) override;
    Widget* hitTest(Vector2 point) override;

    /// Once its layout has been built into it.
    virtual void onBuilt() {}
    /// By an opaque backdrop, square-cornered, with nothing masked or cut away.
    bool coversItsRect() const override;

protected:
    void tearDown() override;
    void paint(Painter& painter) override;
    void onResized() override;
    void arrange() override;
    /// Takes note of how far the content reaches.
    void setContentSize(Vector2 size);

private:
    friend class Widget;

    Widget* find(std::string_view name, bool guestsOnly) const;
    void link(Widget& child, int index);
    void childChanged();
    void announce(bool onScreen) override;
    Vector2 lineUp(int axis, const std::vector<Widget*>& shown);
    Vector2 lineUpGrid(const std::vector<Widget*>& shown);

    std::vector<Widget*> below;  ///< Children unlink themselves as they are destroyed.
    std::vector<Ref<Controller>> controllers;
    std::vector<Ref<Transition>> transitions;
    Ref<Scroller> scrolling;
    Ref<Widget> behind;
    Ref<Widget> mask;
    Flow lining;
    Vector2 reach;
    bool maskReversed = false;
    bool clipping = false;
    bool group = false;
};

}  // namespace ironlane::ui
