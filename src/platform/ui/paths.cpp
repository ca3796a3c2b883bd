#include "platform/ui/paths.h"

#include <typeinfo>

#include "platform/math/parse_number.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"

namespace ironlane::ui {

std::vector<std::string> splitPath(std::string_view path, char separator) {
    std::vector<std::string> segments;
    while (!path.empty()) {
        const std::string_view segment = path.substr(0, path.find(separator));
        if (!segment.empty()) segments.emplace_back(segment);
        path.remove_prefix(std::min(path.size(), segment.size() + 1));
    }
    return segments;
}

namespace {

/// A child of the component by its name, but not a cell of a list within it: a list is a level of its own.
Widget* childNamed(const Panel& component, std::string_view name) {
    Widget* found = component.child(name);
    for (Panel* above = found ? found->parent() : nullptr; above && above != &component; above = above->parent())
        if (above->as<List>()) return nullptr;
    return found;
}

}  // namespace

Widget* stepInto(Widget& from, std::string_view segment) {
    const Panel* panel = from.as<Panel>();
    if (!panel) return nullptr;
    if (segment.starts_with('@')) {
        const auto index = parseNumber<int>(segment.substr(1));
        // Not only in a list: the unnamed children that code puts in a panel (a box's prizes) could not be found.
        return index ? panel->childAt(*index) : nullptr;
    }
    const Loader* loader = from.as<Loader>();
    Widget* shown = loader && loader->content() ? childNamed(*loader->content(), segment) : nullptr;
    return shown ? shown : childNamed(*panel, segment);
}

Widget* findByPath(Widget& from, std::string_view path) {
    Widget* found = &from;
    for (const std::string& segment : splitPath(path)) {
        if (found) found = stepInto(*found, segment);
    }
    return found;
}

std::string pathOf(const Widget& widget, const Widget* ancestor) {
    std::string path;
    for (const Widget* level = &widget; level != ancestor && level->parent(); level = level->parent()) {
        Panel& parent = *level->parent();
        // An unnamed child counts by its index too: an empty name would make the path lead to its parent.
        const bool byIndex = parent.as<List>() || level->name().empty();
        const bool isGroup = typeid(*level) == typeid(Panel) && static_cast<const Panel*>(level)->isGroup();
        // A group stays in the path where the name below it would otherwise be taken for another child.
        if (isGroup && !byIndex && !path.empty() && findByPath(parent, path) == &widget) continue;
        const std::string segment = byIndex ? '@' + std::to_string(parent.indexOf(*level)) : level->name();
        path = path.empty() ? segment : segment + '/' + path;
    }
    return path;
}

void scrollIntoView(const Widget& widget) {
    for (const Panel* panel = widget.parent(); panel; panel = panel->parent()) {
        if (panel->scroller()) panel->scroller()->reveal(widget);
    }
}

std::vector<Widget*> shownWidgets(Widget& top) {
    if (!top.isShown()) return {};
    std::vector<Widget*> shown{&top};
    if (const Panel* panel = top.as<Panel>()) {
        for (Widget* child : panel->children()) std::ranges::copy(shownWidgets(*child), std::back_inserter(shown));
    }
    return shown;
}

}  // namespace ironlane::ui
