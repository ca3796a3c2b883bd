/*
 * Moves cells between the list and its pool, and for a virtual list decides which items have cells
 * at all. addCell prefers a pooled cell of the same URL to building one, and recycle puts a cell
 * back. setVirtual lays the items out as spans, and refreshVirtual fits the cells to the view on
 * scrolling and resizing.
 */
#include "platform/ui/list.h"

#include <utility>

#include "platform/ui/button.h"
#include "platform/ui/packages.h"
#include "platform/ui/screen.h"

namespace ironlane::ui {

List::List() {
    setFlow({Flow::Kind::Column});
}

void List::tearDown() {
    // Pooled cells are no longer children of the list, so they are destroyed here by hand.
    for (Panel* cell : std::exchange(pool, {})) {
        if (cell) cell->destroyNow();
    }
    Panel::tearDown();
}

Panel& List::addCell(const std::string& url) {
    const std::string& wanted = url.empty() ? cellUrl : url;
    Panel* cell = nullptr;
    const auto pooled = std::ranges::find_if(pool, [&](Panel* each) { return each && origins[each->id()] == wanted; });
    if (pooled != pool.end()) {
        cell = *pooled;
        pool.erase(pooled);
        cell->setVisible(true);
    } else {
        cell = dynamic_cast<Panel*>(Packages::create(wanted));
        // The missing component has been reported; a blank cell lets the caller go on.
        if (!cell) cell = &make<Panel>();
        // A blank cell is recorded under the URL too, so it is pooled and reused like the others.
        origins[cell->id()] = wanted;
    }
    addChild(*cell);
    return *cell;
}

void List::recycle(Widget& cell) {
    // Deselects while the cell is still a child, so that its button doesn't enter the pool
    // selected.
    if (selection == &cell) setSelectedIndex(-1);
    if (!origins.contains(cell.id())) return cell.destroyNow();
    removeChild(cell);
    pool.emplace_back(cell.as<Panel>());
}

void List::clearCells() {
    for (Widget* cell : children()) recycle(*cell);
    inView.clear();
    spans.clear();
}

void List::fitToCells() {
    Placing along = placing(mainAxis());
    along.fitsContent = true;
    setPlacing(mainAxis(), along);
}

void List::setSelectedIndex(int index) {
    selection = childAt(index);
    for (Widget* cell : children()) {
        if (auto* button = cell->as<Button>()) button->setSelected(cell == selection);
    }
}

void List::onTapped() {
    // Climbs from the touched widget to the cell that holds it. Selection comes before click(), so
    // a click handler sees the new index.
    for (Widget* cell = screen().touched(); cell; cell = cell->parent()) {
        if (cell->parent() == this) setSelectedIndex(indexOf(*cell));
    }
    click();
}

void List::setVirtual(int count, Renderer renderer, const std::function<float(int)>& lengthOf) {
    const int axis = mainAxis();
    clearCells();
    // A sample cell gives the common length, and the second clearCells pools it for refreshVirtual
    // to use.
    const float cellLength = lengthOf ? 0 : addCell().size()[axis];
    clearCells();
    float start = flow().padding;
    for (int index = 0; index < count; ++index) {
        // With padding 10, gap 5 and length 50 the items start at 10, 65 and 120.
        spans.push_back({start, lengthOf ? lengthOf(index) : cellLength});
        start += spans.back().length + flow().gap[axis];
    }
    render = std::move(renderer);
    makeScrollable(axis);
    // Calling setVirtual again doesn't add the scroll handler twice.
    if (!std::exchange(isVirtual, true)) scroller()->onScroll.add({this, &List::refreshVirtual});
    refreshVirtual();
}

int List::itemCount() const {
    return isVirtual ? static_cast<int>(spans.size()) : childCount();
}

void List::scrollToItem(int index, bool animate, bool toStart) {
    if (!scroller() || index < 0 || index >= itemCount()) return;
    const int axis = scroller()->axis();
    const Span span = isVirtual ? spans[index] : Span{childAt(index)->position()[axis], childAt(index)->size()[axis]};
    const float atStart = span.start - flow().padding;
    const float atEnd = span.start + span.length + flow().padding - size()[axis];
    // With padding 10, a view of 100 and a 50 long item at 120, offsets from 80 to 110 stay, 0
    // becomes 80 and 200 becomes 110. For an item longer than the view atEnd exceeds atStart,
    // hence min and max.
    const float nearest = clamp(scroller()->offset(), std::min(atStart, atEnd), std::max(atStart, atEnd));
    scroller()->scrollTo(toStart ? atStart : nearest, animate);
}

void List::arrange() {
    if (!isVirtual) return Panel::arrange();
    Vector2 content = size();
    content[mainAxis()] = spans.empty() ? 0 : spans.back().start + spans.back().length + flow().padding;
    setContentSize(content);
}

void List::onResized() {
    Panel::onResized();
    if (isVirtual) refreshVirtual();
}

void List::refreshVirtual() {
    // Work on the cells can scroll or resize the list and lead back here; the inner call returns
    // at once.
    if (std::exchange(refreshing, true)) return;
    const int axis = mainAxis();
    const float length = size()[axis], from = scroller()->offset();
    const auto isInView = [&](int index) {
        return spans[index].start < from + length && spans[index].start + spans[index].length > from;
    };
    // Recycling comes first so that the loop below can reuse those cells. Entries whose cell is
    // gone or has left the list are dropped as well.
    std::erase_if(inView, [&](const auto& entry) {
        if (entry.second && !isInView(entry.first)) recycle(*entry.second);
        return !entry.second || entry.second->parent() != this;
    });
    // `place` counts the items in view so far, which keeps children in item order although addCell
    // appends. A renderer may destroy the list, so each round checks.
    for (int index = 0, place = 0; index < std::ssize(spans) && !isDestroyed(); ++index) {
        if (!isInView(index)) continue;
        if (!inView.contains(index)) {
            Panel& cell = addCell();
            inView[index] = cell;
            setChildIndex(cell, place);
            cell.setPlacing(axis, {{spans[index].start}, 0, {spans[index].length}});
            render(index, cell);
        }
        ++place;
    }
    refreshing = false;
}

}  // namespace ironlane::ui
