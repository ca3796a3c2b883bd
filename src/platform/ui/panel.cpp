/*
 * Keeps a panel's children in one list, sorted by their order from back to front, and carries
 * drawing, touches, lookups, announcements and destruction down to them. Changes to the list go
 * through link or removeChild, which keep the child's pointer to its parent in step and let the
 * flow know through childChanged. Painting walks the list forwards and hit testing backwards, so
 * the child seen in front is the first to get a touch. The mask is a child that is neither painted
 * nor touched itself, and the backdrop stands outside the list.
 */
#include "platform/ui/panel.h"

#include <ranges>
#include <utility>

#include "platform/ui/painter.h"

namespace ironlane::ui {
namespace {

template <class T>
T* named(const std::vector<Ref<T>>& candidates, std::string_view name) {
    // Entries can be null, so each is checked before its name is read. Of several with the same
    // name the first is found.
    const auto found = std::ranges::find_if(candidates, [name](T* each) { return each && each->name() == name; });
    return found == candidates.end() ? nullptr : found->get();
}

// In the widget's own coordinates, so its corner is at zero wherever it is placed.
Rect rectOf(const Widget& widget) {
    return {0, 0, widget.width(), widget.height()};
}

}  // namespace

void Panel::tearDown() {
    Widget::tearDown();
    // The list is emptied and each child cut loose before it is destroyed; otherwise the child
    // would unlink itself from the list during the walk.
    for (Widget* child : std::exchange(below, {})) {
        child->above = nullptr;
        child->destroyNow();
    }
    std::vector<Object*> parts{scrolling.get(), behind.get()};
    for (Controller* part : controllers) parts.push_back(part);
    for (Transition* part : transitions) parts.push_back(part);
    for (Object* part : parts) {
        if (part) part->destroyNow();
    }
}

// Looks at the direct children first, then into groups, and last into other components. A button
// within a group is found as if it stood in the panel itself; within another component it is found
// only when marked as a guest.
Widget* Panel::find(std::string_view name, bool guestsOnly) const {
    for (Widget* child : below) {
        if (child->label == name && (child->guest || !guestsOnly)) return child;
    }
    for (const bool inGroups : {true, false}) {
        for (Widget* child : below) {
            const Panel* inner = child->as<Panel>();
            if (!inner || inner->group != inGroups) continue;
            // A component that isn't a group shows only its guests. A group passes the restriction
            // on, unless it is a guest itself, which opens up everything written in it.
            if (Widget* found = inner->find(name, !inGroups || (guestsOnly && !child->guest))) return found;
        }
    }
    return nullptr;
}

int Panel::indexOf(const Widget& child) const {
    return child.above == this ? static_cast<int>(std::ranges::find(below, &child) - below.begin()) : -1;
}

void Panel::insertChild(Widget& child, int index) {
    if (child.above == this) return setChildIndex(child, index);
    if (child.isDestroyed()) return;
    // A callback may still be adding to a window that it has just closed.
    if (isDestroyed()) return child.destroy();
    // Must come before `above` is set: the former parent only lets go of a child that still points
    // to it.
    child.removeFromParent();
    child.above = this;
    link(child, index);
    child.place();
    // Comes last, so that callbacks find the child linked and placed.
    if (isOnScreen()) child.announce(true);
}

void Panel::setChildIndex(Widget& child, int index) {
    if (child.above != this) return;
    // The index counts without the child itself: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    std::erase(below, &child);
    link(child, index);
}

// Relies on the list being sorted by order. The index is held within the children of equal order:
// with orders 0, 0, 5, a new child of order 0 at index 3 lands at 2, before the 5. Without equals
// it goes where its order belongs.
void Panel::link(Widget& child, int index) {
    const auto peers = std::ranges::equal_range(below, child.order, {}, &Widget::order);
    const auto place = clamp<std::ptrdiff_t>(index, peers.begin() - below.begin(), peers.end() - below.begin());
    below.insert(below.begin() + place, &child);
    childChanged();
}

void Panel::removeChild(Widget& child) {
    if (child.above != this) return;
    std::erase(below, &child);
    child.above = nullptr;
    childChanged();
    if (isOnScreen()) child.announce(false);
}

void Panel::announce(bool onScreen) {
    for (Transition* transition : transitions) {
        if (transition && transition->isAutomatic()) onScreen ? transition->play() : transition->stop();
    }
    // Children that the panel's own callback adds are told as they are added.
    const std::vector<Widget*> present = below;
    Widget::announce(onScreen);
    for (Widget* child : present) {
        // A child that a callback has taken out in the meantime is passed over.
        if (child->above == this) child->announce(onScreen);
    }
}

Controller* Panel::controller(std::string_view name) const {
    return named(controllers, name);
}

Transition* Panel::transition(std::string_view name) const {
    return named(transitions, name);
}

// Names aren't checked for duplicates; a lookup finds the one added first.
Controller& Panel::addController(std::string name, std::vector<std::string> pages) {
    return *controllers.emplace_back(make<Controller>(std::move(name), std::move(pages)));
}

Transition& Panel::addTransition(std::string name, Repeat repeat, bool automatic) {
    return *transitions.emplace_back(make<Transition>(std::move(name), repeat, automatic));
}

void Panel::makeScrollable(int axis) {
    // A second call keeps the first scroller, and with it the first axis.
    if (!scrolling) scrolling = make<Scroller>(*this, axis);
    clipping = true;
    setOpaque(true);
    requestArrange();
}

// Null takes the mask away.
void Panel::setMask(Widget* child, bool reversed) {
    mask = child;
    maskReversed = reversed;
}

void Panel::setBackdrop(Widget& widget) {
    if (behind) behind->destroyNow();
    behind = widget;
    widget.setSize(extent);
}

// A panel's text is that of its child named title, which may sit in a group. Without one the text
// is empty, and setting it does nothing.
std::string Panel::text() const {
    const Widget* title = child("title");
    return title ? title->text() : std::string();
}

void Panel::setText(std::string text) {
    if (Widget* title = child("title")) title->setText(std::move(text));
}

void Panel::setTextId(int id) {
    if (Widget* title = child("title")) title->setTextId(id);
}

void Panel::translate(const std::string& language) {
    for (Widget* child : below) child->translate(language);
}

void Panel::setIcon(const std::string& url) {
    if (Widget* icon = child("icon")) icon->setIcon(url);
}

Widget* Panel::hitTest(Vector2 point) {
    // Tests the plain rectangle, so a touch in a rounded-off corner still counts as inside.
    if (clipping && !rectOf(*this).contains(point)) return nullptr;
    // A normal mask refuses points outside it and a reversed one points inside it, so both cases
    // are one comparison.
    if (mask && rectOf(*mask).contains(mask->toParent().undo(point)) == maskReversed) return nullptr;
    for (Widget* child : below | std::views::reverse) {
        if (!child->isShown() || !child->touchable() || child == mask) continue;
        // The point is taken into the child's coordinates. A child that declines leaves it to
        // those behind, and at last to the panel itself.
        if (Widget* hit = child->hitTest(child->toParent().undo(point))) return hit;
    }
    return Widget::hitTest(point);
}

bool Panel::coversItsRect() const {
    return behind && !mask && radius <= 0 && amount >= 1 && behind->alpha() >= 1 && behind->coversItsRect();
}

// The order of the clips matters: the mask cuts backdrop and children, the panel's own outline
// only the children. They stay in the painter afterwards, so a Painter::Scope has to surround this
// call.
void Panel::paint(Painter& painter) {
    if (mask) {
        Outline outline = outlineOf(rectOf(*mask), mask->cornerRadius());
        std::ranges::transform(outline, outline.begin(), mask->toParent());
        painter.clip(outline, maskReversed);
    }
    if (behind) {
        // Only a squeeze is left to the backdrop; with any other cut it is drawn whole.
        behind->setFillAmount(cut == Cut::Squeeze ? amount : 1);
        behind->setCornerRadius(radius);
        behind->draw(painter);
    }
    if (clipping) painter.clip(outlineOf(rectOf(*this), radius));
    for (Widget* child : below) {
        if (child == mask) continue;
        if (scrolling) {
            // What has scrolled away is neither shaped nor drawn; the margin spares what overhangs a cell.
            constexpr float margin = 60;
            const int axis = scrolling->axis();
            const float start = child->position()[axis] - scrolling->offset();
            // In a view 400 long scrolled by 300, a child of length 30 at 200 ends at -70 and is
            // skipped, while one at 750 starts at 450 and is still drawn.
            if (start > extent[axis] + margin || start + child->extent[axis] < -margin) continue;
        }
        child->draw(painter);
    }
}

}  // namespace ironlane::ui
